#pragma once

#include <string_view>

namespace jinhua {

/// What makes a stored picture upright: first swap its rows and columns, then mirror it.
struct Orientation {
    bool transpose = false;
    bool mirrorX = false;
    bool mirrorY = false;
};

/// Cameras store a picture as the sensor lay and note in its Exif block how it was held. `fileStart` may be
/// anything: without a sound note the picture is taken to be upright.
Orientation exifOrientation(std::string_view fileStart);

}  // namespace jinhua
