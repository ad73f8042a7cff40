// The developers' service screen: lists of the catalogue, the units' countries of origin and the market.
#pragma once

#include <string>
#include <vector>

#include "platform/Components.h"
#include "platform/Form.h"

class TF2_SERVIS : public TForm {
 public:
  TF2_SERVIS();

  TListBox LB1, lb2, lb3, LB4, LB5;

  void FormActivate() override;
  void FillServiceLists();
};

extern TF2_SERVIS* F2_SERVIS;

// The lines of the lists: the catalogue names, the units' origins, the market offers.
std::vector<std::string> CatalogueListing();
std::vector<std::string> OriginListing();
std::vector<std::string> MarketListing();
