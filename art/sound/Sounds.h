#pragma once

#include <string>
#include <vector>

#include "sound/Signal.h"

namespace art::sound {

struct Sound {
    /// Below the assets folder.
    std::string file;
    Signal signal;
    /// Beside the others of its kind; what is heard all the time is kept softer.
    double loudness = 1;
};

/// A voice that could not be made is empty.
std::vector<Sound> voices();
std::vector<Sound> tableEffects();
std::vector<Sound> propEffects();
std::vector<Sound> faceEffects();
std::vector<Sound> music();

}  // namespace art::sound
