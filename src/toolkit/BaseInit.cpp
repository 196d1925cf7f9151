/*
 * Prepares the game's sounds and one data table at start-up, and switches the frame loop off and
 * on through the director. BaseInit passes each name from soundEffectFiles to BaseMusic, which
 * plays an effect only once it is loaded, so it has to run before the first sound.
 */
#include "toolkit/BaseInit.h"

#include <initializer_list>

#include "engine/app/Director.h"
#include "engine/core/Format.h"
#include "toolkit/BaseMusic.h"
#include "toolkit/CSVFileReader.h"

namespace jinhua {

std::vector<std::string> soundEffectFiles() {
    std::vector<std::string> files;
    const auto add = [&files](std::initializer_list<const char*> names, const char* extension = "mp3") {
        for (const char* name : names) files.push_back(engine::format("music/%s.%s", name, extension));
    };
    // The count is exclusive: f_follow with 3 adds f_follow_0, f_follow_1 and f_follow_2.
    const auto addNumbered = [&files](const char* name, int count) {
        for (int i = 0; i < count; ++i) files.push_back(engine::format("music/%s_%d.mp3", name, i));
    };

    add({"clock", "clock_1"});

    // The female voice: raise, quick chat, deal (fa pai), follow, fold, compare, look.
    add({"f_add"});
    addNumbered("f_chat", 8);
    add({"f_fapai"});
    addNumbered("f_follow", 3);
    add({"f_giveup", "f_ratio", "f_watch"});

    addNumbered("face", 16);
    add({"fight0", "gamewin", "giveup", "highround", "hkcard", "licensing"});
    // Li wu: gifts.
    add({"liwubeer", "liwuboom", "liwucheers", "liwudogbite", "liwueggs", "liwuflowers", "liwufriendly",
         "liwukiss", "liwutomato"});

    // The male voice, which has one chat phrase less.
    add({"m_add"});
    addNumbered("m_chat", 7);
    add({"m_fapai"});
    addNumbered("m_follow", 3);
    add({"m_giveup", "m_watch", "m_ratio"});

    add({"movemonney", "pay", "pkbg", "pkboom", "pklight", "pkmiss", "pkstar", "pkwin"});
    add({"ready", "readybtn", "recvgift", "shouqiang", "AK47"});
    // Added directly because add would put the music/ folder in front of the name.
    files.emplace_back("sound_button_click.mp3");
    add({"yaman", "upgrade"});
    add({"m_suo1", "m_suo0", "w_suo1", "w_suo0"}, "wav");
    add({"bs"});
    return files;
}

void BaseInit() {
    // The list holds 85 names, below BaseMusic::kMaxSounds; a new effect past that limit would be
    // logged and not loaded. Running this again reloads each file, as SoundLoad frees a known name
    // first.
    for (const auto& file : soundEffectFiles()) BaseMusic::Instance()->SoundLoad(file);
    CSVFileReader::Instance()->LoadTable(CSV_FRUIT_MACHINE_SPINS, "refer_sgj_zj.csv");
}

void BasePause() {
    engine::director().stopAnimation();
}

void BaseResume() {
    engine::director().startAnimation();
}

}  // namespace jinhua
