// Screen backgrounds, panels, frames, labels and the quick-help pages of the data folder.
#pragma once

#include <QImage>

#include "DataFiles.h"

// The picture of a listed screen file at the size the list gives; null when it is none of them.
QImage DrawScreenPicture(const DataFile& f);
