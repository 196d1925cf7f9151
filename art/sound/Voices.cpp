/*
 * Makes the game's spoken lines by running eSpeak NG once for each table entry. voices() walks the
 * two tables, each with its own voice options, and spoken() reads the program's output through a
 * pipe and adds a faint echo. A line that fails yields an empty signal, which save() in main.cpp
 * reports as an error.
 */
#include <cstdint>
#include <cstdio>

#include "sound/Sounds.h"

namespace art::sound {
namespace {

struct Line {
    const char* file;
    /// Pinyin with a tone number stands where the synthesiser would pick a character's other reading.
    const char* words;
};

constexpr Line kFemaleLines[] = {
    {"f_fapai.mp3", "准备好了,发牌吧"},
    {"f_follow_0.mp3", "跟注"},
    {"f_follow_1.mp3", "我跟"},
    {"f_follow_2.mp3", "跟你到底!"},
    {"f_add.mp3", "加注!"},
    {"f_watch.mp3", "看牌"},
    {"f_ratio.mp3", "比牌!"},
    {"f_giveup.mp3", "不跟了"},
    {"w_suo1.wav", "我全压了!"},
    {"w_suo0.wav", "跟你拼了!"},
    {"f_chat_0.mp3", "men1 到底! 看牌是小狗!"},
    {"f_chat_1.mp3", "你怎么那么爱看牌啊!"},
    {"f_chat_2.mp3", "什么烂牌啊,真是红颜多 bo2 命啊!"},
    {"f_chat_3.mp3", "哟,你牌也太好了吧,走啥黄道运啊?"},
    {"f_chat_4.mp3", "谢谢,还给个回扣啊,姑奶奶等半天了"},
    {"f_chat_5.mp3", "哪路英雄啊,过几手吧,陪你还不行吗?"},
    {"f_chat_6.mp3", "快点出牌啊,堵车啊你以为."},
    {"f_chat_7.mp3", "祝大家好运!"},
};

constexpr Line kMaleLines[] = {
    {"m_fapai.mp3", "准备好了,发牌"},
    {"m_follow_0.mp3", "跟注"},
    {"m_follow_1.mp3", "我跟"},
    {"m_follow_2.mp3", "奉陪到底!"},
    {"m_add.mp3", "加注!"},
    {"m_watch.mp3", "看牌"},
    {"m_ratio.mp3", "比牌!"},
    {"m_giveup.mp3", "弃牌"},
    {"m_suo1.wav", "全压!"},
    {"m_suo0.wav", "跟你拼了!"},
    {"m_chat_0.mp3", "men1 到底! 看牌是小狗!"},
    {"m_chat_1.mp3", "你怎么那么爱看牌啊!"},
    {"m_chat_2.mp3", "哎,一手好牌,天助我也"},
    {"m_chat_3.mp3", "什么烂牌,天妒英才嘛!"},
    {"m_chat_4.mp3", "打的就是你, di4 上找牙去!"},
    {"m_chat_5.mp3", "你的牌也太好了吧! 狗屎运"},
    {"m_chat_6.mp3", "等的就是这牌,天堂有路你不走"},
};

constexpr const char* kFemaleVoice = "-v cmn-latn-pinyin+f3 -p 60";
constexpr const char* kMaleVoice = "-v cmn-latn-pinyin+m3 -p 42";

/// eSpeak NG writes a plain WAV header and then 16-bit mono samples at our rate.
Signal spoken(const std::string& voice, const std::string& words) {
    // The shell sees the words between single quotes, so a table entry must not contain one. The
    // option -b 1 declares the text to be UTF-8, as the Chinese characters need.
    const std::string command =
        "'" ESPEAK_PROGRAM "' --stdout -b 1 -a 70 -s 190 " + voice + " '" + words + "'";
    FILE* speech = popen(command.c_str(), "r");
    if (!speech) return {};
    Signal signal;
    char header[44];
    if (std::fread(header, sizeof header, 1, speech) == 1) {
        // The little-endian samples go straight into an int16_t, so the machine must be
        // little-endian too. -32768 becomes -1 and 16384 becomes 0.5.
        for (int16_t sample = 0; std::fread(&sample, sizeof sample, 1, speech) == 1;) {
            signal.push_back(sample / 32768.0f);
        }
    }
    // popen succeeds even if the program is missing, since the shell itself starts; the exit
    // status tells. Samples already read are dropped unless it is 0.
    return pclose(speech) == 0 ? reverberant(signal, 0.06) : Signal();
}

}  // namespace

std::vector<Sound> voices() {
    std::vector<Sound> sounds;
    const auto say = [&](const char* voice, const Line& line) {
        sounds.push_back({std::string("music/") + line.file, spoken(voice, line.words)});
    };
    for (const Line& line : kFemaleLines) say(kFemaleVoice, line);
    for (const Line& line : kMaleLines) say(kMaleVoice, line);
    return sounds;
}

}  // namespace art::sound
