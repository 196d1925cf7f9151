#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The lobby's rules that need no node.

namespace jinhua::lobby {

// The faces grid

constexpr int kFaceColumns = 6;
constexpr int kFaceRows = 5;
constexpr int kFaceCount = kFaceColumns * kFaceRows;

/// The player behind each cell, row by row. Slot 0 is the own player; an id of 0 or less is nobody.
using FaceIds = std::array<int64_t, kFaceCount>;

/// The two right-hand columns, which are in view while the grid is closed.
inline constexpr std::array kSlotsAlwaysInView = {4, 5, 10, 11, 16, 17, 22, 23, 28, 29};

/// The slot for one more player: those in view fill first, and a full grid gives up one at random.
int getArrNextNullIndex(const FaceIds& ids);

// The carousel

constexpr int kCarouselPages = 6;
using CarouselVersions = std::array<int, kCarouselPages>;

/// Four digits for each picture; those past the end of the text are 0. Nothing for any other kind of text.
std::optional<CarouselVersions> readCarouselVersions(std::string_view text);

}  // namespace jinhua::lobby
