#pragma once

#include <string>

// The tables of gifts and likes. Gift prices are data: see `ControlCenter::getGiftPrice`.

namespace jinhua::rules {

/// A gift's id on the wire is its local id plus this.
constexpr int kGiftServerIDBase = 10100;

/// Empty for an id that is no gift.
std::string giftName(int localId);
/// The romantic (lang man) and the luxury (she hua) gifts each count from 1.
std::string giftPicture(int localId);

struct ZanPack {
    int likes = 0;
    int coinPrice = 0;
    int diamondPrice = 0;
};

constexpr int kZanPackCount = 7;

/// All zero for an unknown mode.
ZanPack zanPack(int mode);

}  // namespace jinhua::rules
