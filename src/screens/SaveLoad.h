// The save and load of the map and the menu: their file dialogs and the message a failure shows.
#pragma once

// The map's "Save": the save dialog, then the file; a failure is shown in a message box.
void SaveGame();
// The menu's "Load Game": true when a game was loaded; false when the dialog was cancelled or the
// file was refused (after its message box), so the menu stays as it was.
bool LoadGame();
