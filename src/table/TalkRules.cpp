/*
 * Turns the numbers used in table chat into what to show and play, from constant tables and short
 * formulas that keep no state. A chat row and a sex go through phraseNumber into one running
 * number, which phrase splits again, so both depend on kPhrasesPerSex. Gun poses are looked up by
 * screen place, after relativeSeat has converted the seats.
 */
#include "table/TalkRules.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "table/SeatLayout.h"

namespace jinhua::rules {

using namespace engine;

std::optional<Phrase> phrase(int number) {
    constexpr const char* kTexts[2 * kPhrasesPerSex] = {
        "闷到底!看牌是小狗!",
        "你怎么那么爱看牌啊!",
        "什么烂牌啊,真是红颜多薄命啊!",
        "哟,你牌也太好了吧,走啥黄道运啊?",
        "谢谢,还给个回扣啊,姑奶奶等半天了",
        "哪路英雄啊,过几手吧,陪你还不行吗?",
        "快点出牌啊,堵车啊你以为.",
        "闷到底!看牌是小狗!",
        "你怎么那么爱看牌啊!",
        "哎,一手好牌,天助我也~",
        "什么烂牌,天妒英才嘛!",
        "打的就是你,地上找牙去!",
        "你的牌也太好了吧!狗屎运",
        "等的就是这牌,天堂有路你不走…….",
    };
    constexpr Color kMagenta{255, 0, 255};
    constexpr Color kBlue{0, 72, 255};

    if (number < 0 || number >= std::ssize(kTexts)) return std::nullopt;
    const bool male = number >= kPhrasesPerSex;
    // Number 9 is a man's phrase: 9 % 7 = 2 gives music/m_chat_2.mp3 and blue.
    return Phrase{kTexts[number], format("music/%s_chat_%d.mp3", male ? "m" : "f", number % kPhrasesPerSex),
                  male ? kBlue : kMagenta};
}

int phraseNumber(int row, int sex) {
    return sex == SEX_MALE ? row + kPhrasesPerSex : row;
}

int vipFaceFrames(int face) {
    constexpr int kFrames[kVipFaceCount] = {4, 3, 8, 2, 8, 9, 4, 8, 8, 8, 4, 3, 7, 3, 8, 6, 9, 8, 7, 6};
    return face >= 1 && face <= kVipFaceCount ? kFrames[face - 1] : 0;
}

std::string vipFacePicture(int face, int frame) {
    // Face 1 with frame 0 gives maoa_0.png, and face 20 has the letter t.
    return format("mao%c_%d.png", 'a' + face - 1, frame);
}

Aim gunAim(int fromSeat, int toSeat, int ownSeat) {
    // By the shooter's place on the screen, then the target's.
    constexpr Aim kAims[kSeatCount][kSeatCount] = {
        {{}, {false, 20}, {false, 45}, {true, -45}, {true, -20}},
        {{true, 30}, {}, {false, 90}, {true, -20}, {true, 0}},
        {{true, 60}, {true, 90}, {}, {true, 0}, {true, 30}},
        {{false, -45}, {false, -30}, {false, 0}, {}, {false, -90}},
        {{false, -20}, {false, 0}, {false, 30}, {false, 90}, {}},
    };
    // Both results index the table directly, so they must lie in 0..kSeatCount − 1.
    return kAims[relativeSeat(fromSeat, ownSeat)][relativeSeat(toSeat, ownSeat)];
}

int historyLineY(int line, int lineCount) {
    constexpr int kPitch = 40;
    // Up to four lines hang from 600; beyond that the newest stays at 480, as with six lines: 680
    // − 40 * 5.
    return std::max(600, 440 + kPitch * lineCount) - kPitch * line;
}

}  // namespace jinhua::rules
