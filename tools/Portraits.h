// Unit portraits: one picture per catalogue portrait name, drawn by category and kind.
#pragma once

#include <QImage>

// The portrait of catalogue item id (PortraitSize square); id 0 gives the stand-in for a missing one.
QImage DrawPortrait(int id);
