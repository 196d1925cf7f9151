#pragma once

#include <optional>
#include <string>

#include "engine/graphics/Geometry.h"

// The tables behind the card table's phrases, faces, props and gifts.

namespace jinhua::rules {

constexpr int kFaceCount = 16;
constexpr int kVipFaceCount = 20;
constexpr int kPhrasesPerSex = 7;
constexpr int kVipLevelForFaces = 2;

struct Phrase {
    std::string text;
    std::string voice;
    engine::Color color;
};

/// The women's phrases come first, then the men's. Nothing for a number that is neither.
std::optional<Phrase> phrase(int number);
/// The number of the phrase on that row of the chat panel.
int phraseNumber(int row, int sex);

/// Faces count from 1; one that does not exist has no frames.
int vipFaceFrames(int face);
std::string vipFacePicture(int face, int frame);

/// How a gun, which is drawn pointing left, is held.
struct Aim {
    bool flipped = false;
    float rotation = 0;

    bool operator==(const Aim&) const = default;
};

Aim gunAim(int fromSeat, int toSeat, int ownSeat);

constexpr const char* kTooPoorForGift = "抱歉钱不够，请充值后再来";

/// The height of a line of the chat history, which grows upwards off the screen. Line 0 is the oldest.
int historyLineY(int line, int lineCount);

}  // namespace jinhua::rules
