// The campaign the tests play and the screens under test show, under the table names the tests use, and
// the fresh process state a test starts from.
#include "TestCampaign.h"

// Out of line: assigning a fresh campaign inline in many files is more than the compiler can take.
void EmptyCampaign(Campaign& c) { c = Campaign{}; }

void ZeroAllTables() {
  EmptyCampaign(Live);
  Settings = TSettings{};
  DataFolder.clear();
  ResetRandomGenerators();
}
