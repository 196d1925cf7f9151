#pragma once

#include <string>
#include <vector>

#include "toolkit/Settings.h"

namespace jinhua::launch {

/// Overwrites the members of `settings` that the TOML file names. Gives one line for each thing that is
/// wrong with it, naming the file and the key; none when all is well.
std::vector<std::string> loadSettings(const std::string& path, Settings& settings);

/// Every key there is, as "table.key".
std::vector<std::string> settingKeys();

}  // namespace jinhua::launch
