#pragma once

#include <string>
#include <vector>

namespace jinhua {

/// Every sound effect of the game, in the order of loading.
std::vector<std::string> soundEffectFiles();

/// Preloads the sound effects and the fruit machine's spin table.
void BaseInit();

/// Stop and restart the frame loop.
void BasePause();
void BaseResume();

}  // namespace jinhua
