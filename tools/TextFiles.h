// The text and record files of the data folder: help page, display-mode script, names file, score tables.
#pragma once

#include <string>

// The contents of a listed non-picture file (help page, script, names file, score table).
std::string HelpPage();
std::string DisplayModeScript();
std::string DefaultNamesFile();
std::string EmptyScoreTable();
