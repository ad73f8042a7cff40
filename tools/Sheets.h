// The sprite sheets and small shared pictures of the data folder: flags, insignia, symbols, effects, icons.
#pragma once

#include <QImage>

#include "DataFiles.h"

// The picture of a listed sheet or small shared picture, at the size the list gives; a null image
// when the file is not one of them. Flags need the country table built first.
QImage DrawSheetPicture(const DataFile& f);
