/*
 * Builds the game's short effects by layering synthesized instruments and noise, and returns them
 * as lists of file paths with their signals. Small recipes such as card, shot and kiss are mixed
 * into the entries of three functions, which serve the table, the thrown props and the chat faces.
 * In a cue the first number is the start in seconds and the optional last one is the gain. Noise
 * and showers draw on the one sequence behind scatter, so adding, removing or reordering entries
 * changes the random detail of those built afterwards.
 */
#include "sound/Score.h"
#include "sound/Sounds.h"

namespace art::sound {
namespace {

/// `count` small hard things landing within `seconds`, each ringing for `ring`.
Signal shower(int count, double seconds, double lowHertz, double highHertz, double ring) {
    Signal track;
    for (int i = 0; i < count; ++i) {
        // Each landing has its own slot of seconds / count and falls within the first 80% of it,
        // so the order holds while the gaps stay uneven. With 6 in 0.26 s a slot is about 43 ms,
        // and the third lands between 87 and 121 ms.
        const double start = (i + scatter(0, 0.8)) * seconds / count;
        const double hertz = scatter(lowHertz, highHertz);
        // Later landings are softer on the whole: with 16 of them the second factor falls from 1
        // to about 0.44. The product starts with a double, so i / count is never an integer
        // division.
        add(track, {start, clink(hertz, ring), scatter(0.5, 1) * (1 - 0.6 * i / count)});
    }
    return track;
}

// The slap starts 20 ms before the swish ends, which joins the two into one movement.
Signal card() {
    return mix({{0, whoosh(1800, 4200, 0.09), 0.6}, {0.07, burst(2200, 900, 0.05)}});
}

// The drum thumps for half the time, under noise that sinks three octaves to the drum's pitch and
// a short bright crack. For 95 Hz and 0.9 s the noise falls from 760 to 95 Hz and the crack is
// over after 0.3 s.
Signal explosion(double hertz, double seconds) {
    return mix({{0, drum(hertz, seconds / 2)},
                {0, burst(8 * hertz, hertz, seconds)},
                {0, burst(2400, 500, seconds / 3), 0.5}});
}

// The noise is pitched from the drum, so one number sets the size of the gun: 170 Hz gives noise
// from 2380 down to 680 Hz, and 125 Hz a duller 1750 to 500.
Signal shot(double hertz, double seconds) {
    return mix({{0, burst(14 * hertz, 4 * hertz, seconds)}, {0, drum(hertz, seconds), 0.7}});
}

// The flutter breaks the falling noise into wet lumps, 32 a second. A higher pitch makes a smaller
// splat, since the thud follows at a ninth of it: 2200 gives a thud at about 244 Hz.
Signal splat(double hertz) {
    return mix({{0, fluttering(burst(hertz, hertz / 4, 0.35), 32, 0.7)}, {0, drum(hertz / 9, 0.16), 0.6}});
}

// A faint intake of breath, a squeak, and a smack timed for the moment the squeak ends, at 0.08 +
// 0.07 s.
Signal kiss() {
    return mix({{0, whoosh(2500, 4000, 0.12), 0.15},
                {0.08, whistle({1100, 1500, 2800}, 0.07), 0.7},
                {0.15, woodBlock(1300), 0.6}});
}

Signal bark() {
    return mix({{0, cry({330, 520, 400, 240}, 0.17, kAh, kOo)}, {0, burst(1100, 600, 0.15), 0.4}});
}

// Both scores need the same number of steps to end together. The harmony is played from a keynote
// an octave below the tune's, so it sounds lower even where it is written higher: 1' there is the
// C at the tune's own keynote. The bell doubles the tune an octave up.
Signal fanfare(std::string_view tune, std::string_view harmony, double step) {
    return reverberant(mix({{0, play(tune, horn, kC5, step)},
                            {0, play(harmony, horn, kC4, step), 0.6},
                            {0, play(tune, bell, kC6, step), 0.35}}),
                       0.25);
}

// The echoes outlast the notes by more than a second, so the result is much longer than the score
// suggests.
Signal chime(std::string_view score, Instrument instrument, double keynote, double step) {
    return reverberant(play(score, instrument, keynote, step), 0.2);
}

Signal laugh(double hertz, Vowel vowel, int count, double interval) {
    Signal track;
    for (int i = 0; i < count; ++i) {
        // Each syllable drops by 5% of the first pitch, not of the one before: 330 Hz over five
        // goes 330, 313.5, 297, 280.5, 264. The pitch stays above zero only for counts up to 20.
        const double pitch = hertz * (1 - 0.05 * i);
        add(track, {i * interval, whoosh(1500, 1300, 0.05), 0.15});
        // The voice comes in 30 ms after its breath and stops before the next one if the interval
        // is longer than about 86 ms. At 0.11 s it ends at 0.1015 s, which leaves a short gap
        // between syllables.
        add(track, {i * interval + 0.03, cry({1.1 * pitch, 0.9 * pitch}, 0.65 * interval, vowel, vowel)});
    }
    return track;
}

}  // namespace

// Offsets are worked out by hand from the lengths of the layers. The riffle's 18 bursts start 32
// ms apart, so the last ends at 0.574 s, just before the card at 0.6. A falloff above 1 makes a
// roll grow: eight beats at 1.15 end about 2.7 times as loud as they began, then the gong strikes
// at 0.5 s. Changing a count or an interval means moving the cues that follow it.
std::vector<Sound> tableEffects() {
    return {
        {"sound_button_click.mp3", mix({{0, woodBlock(880)}, {0.025, woodBlock(1320), 0.6}}), 0.55},
        {"music/clock.mp3", mix({{0, woodBlock(1150)}, {0, clink(2300, 0.2), 0.25}}), 0.7},
        {"music/clock_1.mp3", fluttering(clink(1760, 0.8), 18, 0.8), 0.7},
        {"music/readybtn.mp3", play("5 1'", marimba, kC5, 0.07), 0.7},
        {"music/ready.mp3", chime("1 3 5", marimba, kC5, 0.1), 0.8},

        // A card dealt, the deck riffled, a hand thrown in.
        {"music/hkcard.mp3", card(), 0.5},
        {"music/licensing.mp3", mix({{0, repeat(burst(3200, 1800, 0.03), 18, 0.032, 0.97)}, {0.6, card()}}),
         0.6},
        {"music/giveup.mp3",
         mix({{0, whoosh(3000, 700, 0.25)}, {0.15, play("3 6,", marimba, kC4, 0.13), 0.6}}), 0.7},

        // Chips thrown into the pot, and coins pouring out.
        {"music/pay.mp3", shower(6, 0.26, 2000, 3300, 0.05), 0.6},
        {"music/movemonney.mp3", shower(16, 0.7, 2600, 4400, 0.3), 0.55},

        // A comparison: war drums, lightning, and the loser's cards blow up.
        {"music/fight0.mp3",
         mix({{0, whoosh(900, 5000, 0.2), 0.6}, {0.16, repeat(clink(1900, 0.5), 2, 0.18)}}), 0.8},
        {"music/pkbg.mp3", mix({{0, repeat(drum(105, 0.3), 4, 0.12, 1.15), 0.6}, {0.5, gong(196, 1.3)}})},
        {"music/pklight.mp3",
         mix({{0, fluttering(buzz({95, 120, 90, 150, 110, 190}, 1.4), 23, 0.8), 0.45},
              {0, repeat(fluttering(burst(4500, 1400, 0.45), 47), 3, 0.45)}}),
         0.7},
        {"music/pkboom.mp3", explosion(95, 0.9)},
        {"music/pkstar.mp3", chime("1' 5 2' 6 3'", bell, kC6, 0.05), 0.7},
        {"music/pkwin.mp3", fanfare("5, 1 3 - -", "3 5 1' - -", 0.1)},
        // Somebody else wins the hand.
        {"music/pkmiss.mp3", chime("5 3 2 6, - -", guzheng, kC5, 0.14), 0.8},

        {"music/gamewin.mp3",
         fanfare("5, 1 3 5 - 3 5 - 6 - 1' - - - - -", "3 5 1' 3' - 1' 3' - 4' - 3' - - - - -", 0.11)},
        {"music/highround.mp3",
         mix({{0, repeat(drum(130, 0.25), 2, 0.2)}, {0.4, fanfare("6, 1 - -", "3 6 - -", 0.12), 0.6}})},
        // The pot has reached its limit.
        {"music/yaman.mp3", mix({{0, repeat(drum(120, 0.18), 8, 0.06, 1.15), 0.3},
                                 {0.5, gong(130.8, 2.2)},
                                 {0.5, fanfare("1 1 5 - - -", "5 5 3' - - -", 0.12), 0.4}})},
        {"music/upgrade.mp3", mix({{0, chime("1 2 3 5 6 1' 2' 3' 5' 6'", guzheng, kC4, 0.05)},
                                   {0.5, chime("1 - 5 1' -", bell, kC6, 0.09)}})},
        {"music/recvgift.mp3", chime("3 5 1' - 6 1' -", bell, kC5, 0.1), 0.9},
        {"music/bs.mp3",
         mix({{0, whistle({400, 600, 1570}, 0.25), 0.5}, {0.22, chime("5 -", bell, kC6, 0.1)}}), 0.8},
    };
}

std::vector<Sound> propEffects() {
    // Shared by the props that fly across the table. It lasts 0.35 s, and their impacts are cued
    // at that moment, so a new length here means new offsets there.
    const Signal toss = whoosh(600, 2200, 0.35);
    return {
        {"music/liwukiss.mp3",
         mix({{0, kiss()}, {0.35, chime("3 5 3'", bell, kC5, 0.12), 0.4}, {0.75, kiss()}}), 0.8},
        {"music/liwucheers.mp3",
         mix({{0, toss, 0.2},
              {0.35, clink(2090, 0.9)},
              {0.36, clink(2490, 0.8), 0.7},
              {0.62, clink(2210, 0.9), 0.6}}),
         0.7},
        {"music/liwubeer.mp3", mix({{0, woodBlock(520)},
                                    {0.05, burst(5000, 3500, 1.1), 0.2},
                                    {0.25, repeat(whistle({190, 260, 480}, 0.08), 6, 0.13, 0.9), 0.6}})},
        {"music/liwudogbite.mp3", mix({{0, repeat(bark(), 2, 0.26)},
                                       {0.55, fluttering(cry({105, 125, 95}, 0.45, kOo, kAh), 27), 0.7},
                                       {1.0, bark()}})},
        {"music/liwueggs.mp3",
         mix({{0, toss, 0.3}, {0.35, shower(4, 0.06, 1700, 3000, 0.03)}, {0.4, splat(2200), 0.8}})},
        {"music/liwutomato.mp3", mix({{0, toss, 0.3},
                                      {0.35, splat(1100)},
                                      {0.62, repeat(whistle({500, 900}, 0.05), 2, 0.16, 0.6), 0.25}})},
        {"music/liwufriendly.mp3",
         mix({{0, burst(1400, 1000, 0.08)}, {0.12, chime("1 3 1 3 5 -", marimba, kC5, 0.13), 0.6}})},
        {"music/liwuflowers.mp3", chime("5, 6, 1 2 3 5 6 1' 2' 3' - 1' -", guzheng, kC5, 0.065), 0.9},
        // It also marks an all-in, so it goes off at once, without a fuse.
        {"music/liwuboom.mp3", reverberant(explosion(68, 1.5), 0.3)},
        {"music/shouqiang.mp3", reverberant(repeat(shot(170, 0.22), 3, 0.34), 0.25)},
        {"music/AK47.mp3", reverberant(mix({{0, repeat(shot(125, 0.12), 10, 0.095)},
                                            {0.9, shower(4, 0.3, 3200, 4200, 0.12), 0.2}}),
                                       0.2)},
    };
}

// The place in the array decides the file name, so a face inserted in the middle would shift the
// sounds of all the later ones. Append new faces, or keep the order in step with the panel.
std::vector<Sound> faceEffects() {
    // In the order of the chat panel's faces.
    const Signal faces[] = {
        chime("3 5 -", marimba, kC5, 0.12),                                    // smiling
        laugh(330, kAh, 5, 0.16),                                              // laughing
        repeat(cry({430, 520, 470, 340}, 0.5, kOo, kAh, 0.05), 2, 0.55, 0.8),  // crying
        fluttering(cry({110, 150, 175, 120}, 0.75, kOo, kAh), 30, 0.8),        // angry
        cry({260, 300, 560, 620}, 0.45, kOo, kAh),                             // astonished
        mix({{0, repeat(repeat(drum(110, 0.16), 2, 0.16), 2, 0.5)},
             {0.3, chime("3 5 1'", bell, kC6, 0.12), 0.4}}),                                        // in love
        mix({{0, whistle({900, 1500, 2100}, 0.2)}, {0.28, whistle({900, 1800, 1300, 750}, 0.5)}}),  // cool
        reverberant(repeat(whistle({600, 750, 1500}, 0.07), 3, 0.25, 0.7), 0.3),  // sweating
        mix({{0, fluttering(cry({75, 90}, 0.6, kOo, kAh), 24)},
             {0.7, whistle({1200, 700}, 0.5), 0.25}}),                                             // asleep
        whistle({900, 1050, 750, 880, 560, 660, 380}, 1.0, 0.08),                                  // dizzy
        laugh(560, kEe, 4, 0.11),                                                                  // cheeky
        mix({{0, shower(3, 0.1, 1500, 2200, 0.05)}, {0.14, play("5 1'", bell, kC6, 0.08)}}),       // greedy
        mix({{0, cry({190, 180}, 0.25, kOo, kOo)}, {0.3, cry({180, 200, 310}, 0.35, kOo, kOo)}}),  // puzzled
        cry({620, 900, 880, 640}, 0.7, kEe, kAh, 0.04),                    // terrified
        mix({{0, cry({300, 380}, 0.22, kOo, kOo), 0.5}, {0.18, kiss()}}),  // blowing a kiss
        play("3 2 1 7, - - -", horn, kC4, 0.2),                            // downcast
    };
    std::vector<Sound> sounds;
    for (const Signal& face : faces) {
        // The size is read before the push, so the names count from face_0 to face_15 for the
        // sixteen faces.
        sounds.push_back({"music/face_" + std::to_string(sounds.size()) + ".mp3", face, 0.75});
    }
    return sounds;
}

}  // namespace art::sound
