// The catalogue and the countries the generator draws its pictures from.
#pragma once

#include "state/Campaign.h"

// Built once by the generator before it writes a file.
Campaign& Tables();
