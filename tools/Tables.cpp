// The catalogue and the countries the generator draws its pictures from.
#include "Tables.h"

Campaign& Tables() {
  static Campaign tables;
  return tables;
}
