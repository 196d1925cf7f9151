#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// A player's photo as JPEG files of the two sizes that the client shows.
struct Portrait {
    std::string big;
    std::string small;
};

/// Cuts the middle square out of an uploaded JPEG and encodes it anew, so that other players only ever get
/// files of our own making. Nothing when the upload is no picture, or one of an absurd size.
std::optional<Portrait> makePortrait(std::string_view jpeg);

}  // namespace server
