// The goal of a mission as the choice, briefing and end screens draw it: its sentence and picture.
#include "screens/GoalPicture.h"

#include <string>

#include "screens/UnitTile.h"
#include "game/Countries.h"
#include "game/Rounding.h"
#include "screens/SharedPictures.h"
#include "platform/Paths.h"
#include "screens/Lettering.h"
#include "shell/MissionStart.h"
#include "screens/Played.h"

void DrawGoal(byte goalType, word target, word amount, word days, TCanvas& canvas, word textX, word textY,
              word pictureX, word pictureY, byte area) {
  canvas.Font.Name = "ARIAL";
  canvas.Font.Style = fsBold;
  canvas.Font.Height = 0;
  canvas.Font.Size = RoundHalfEven(11 * Settings.FontScale);
  canvas.Brush.Style = bsClear;
  std::string text = GoalText(Played(), goalType, target, amount, days, 0);
  if (text.size() > 35) text.resize(35);
  DrawShadowText(canvas, textX, textY, text, clYellow);

  if (goalType == 1) {
    // A missing banknote picture leaves the goal text alone on the screen, reported once.
    DrawOrReportPicture([&] {
      TJPEGImage picture;
      picture.LoadFromFile(DataPath("\\SLI\\SCR\\lov\\dol5000.JPG"));
      picture.SetScale(jsHalf);
      canvas.Draw(pictureX - 30, pictureY + 2, picture);
    });
  } else if (goalType == 2) {
    canvas.Font.Color = clBlack;
    canvas.TextOut(pictureX, pictureY, "Target");
    canvas.Font.Color = clRed;
    canvas.TextOut(pictureX + 1, pictureY + 1, "Target");
    canvas.Font.Size = RoundHalfEven(8 * Settings.FontScale);
    // Any area code names a place: 0 the whole world, 201..206 a continent, the rest by their area name.
    std::string location = area == 0 ? std::string("Whole World")
                           : (area >= 201 && area <= 206) ? ContinentName(static_cast<byte>(area - 200))
                                                          : AreaName(area);
    canvas.Font.Color = clBlack;
    canvas.TextOut(pictureX + 1, pictureY + 17, "Location:");
    canvas.TextOut(pictureX + 1, pictureY + 27, location);
    canvas.Font.Color = clYellow;
    canvas.TextOut(pictureX, pictureY + 16, "Location:");
    canvas.TextOut(pictureX, pictureY + 26, location);
    DrawUnitTile(target, 0, 0, 1, false);
    canvas.Draw(pictureX, pictureY + 40, Pictures().UnitPictureBuffer);
  }
}
