// The developers' service screen: lists of the catalogue, the units' countries of origin and the market.
#pragma once

#include <string>
#include <vector>

#include "platform/Components.h"
#include "platform/Form.h"

class DeveloperServiceScreen : public TForm {
 public:
  DeveloperServiceScreen();

  TListBox UnusedLeftList, CatalogueList, OriginList, UnusedRightList, MarketList;

  void FormActivate() override;
  void FillServiceLists();
};

// The lines of the lists: the catalogue names, the units' origins, the market offers.
std::vector<std::string> CatalogueListing();
std::vector<std::string> OriginListing();
std::vector<std::string> MarketListing();
