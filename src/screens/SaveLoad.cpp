// The save and load of the map and the menu: their file dialogs and the message a failure shows.
#include "screens/SaveLoad.h"

#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/SavedGames.h"
#include "screens/Played.h"

void SaveGame() {
  TFileDialogRequest req;
  req.InitialDir = DataPath("\\SAVE");
  req.FileName = SavedGameProposedFileName(Played());
  const std::string chosen = Dialogs().SaveFileDialog(req);
  if (chosen.empty()) return;
  std::string error;
  if (!WriteSavedGame(Played(), SavedGamePath(chosen), error)) MessageDlg(error, TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
}

bool LoadGame() {
  TFileDialogRequest req;
  req.InitialDir = DataPath("\\SAVE");
  const std::string path = Dialogs().OpenFileDialog(req);
  if (path.empty()) return false;
  std::string error;
  if (!ReadSavedGame(Played(), path, error)) {
    MessageDlg(error, TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    return false;
  }
  return true;
}
