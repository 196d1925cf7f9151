/*
 * Plays the game with random input against a real server and a faulty link. Each round of
 * `randomEvent` taps, swipes, types, or lets other players or the system interfere; `endEvent`
 * then runs the frames and takes a new look at the screen. `look` gathers what can be tapped, and
 * the next event aims by it. `romp` strings such events together, and `findsTheLobby` proves
 * afterwards that the game can still be brought back to its lobby.
 */
#include "e2e/monkey/Monkey.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <span>

#include "engine/core/Random.h"
#include "screens/lobby/LobbyLayer.h"
#include "screens/lobby/SetNameLayer.h"
#include "server/social/Requests.h"
#include "table/JHLayer.h"
#include "toolkit/WaitingLayer.h"

namespace jinhua::test {

using namespace engine;

namespace {

/// Long frames let few of them cover much of the game's time.
constexpr float kEventSeconds[] = {1.0f / 60, 0.05f, 0.1f, 0.2f, 0.3f, 0.5f};
constexpr int kEventsPerDraw = 400;
constexpr int kMostEventsToLobby = 1000;

std::string oddText(Dice& dice) {
    static const std::string texts[] = {
        "你好",
        "恭喜发财，大吉大利！",
        "abc123",
        "player01",
        "13800138000",
        "1",
        "0",
        "-1",
        "100000",
        "99999999999999999999",
        " ",
        "%s%n%d",
        "a|b,c:d&e=f",
        "'\";--\\",
        "../../x",
        "😀é\u202e",
        "\xff\xe4\xb8",
        "上\n下\t",
        "游客__0",
    };
    const std::string& piece = dice.pick(texts);
    std::string text = piece;
    // One text in six is repeated up to 119 more times, to overrun labels and input fields.
    for (int more = dice.oneIn(6) ? dice.below(120) : 0; more > 0; --more) text += piece;
    return text;
}

std::string nameOf(std::type_index type) {
    // The demangler allocates its result with `malloc`, so it has to be released with `free`.
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = full.get();
    // "jinhua::LobbyLayer" gives "LobbyLayer". Without a colon `rfind` returns `npos`, which plus
    // 1 is 0, and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

bool leadsOut(const std::string& picture) {
    constexpr const char* kWords[] = {"guanbi", "fanhui",         "quxiao",
                                      "chacha", "laohuji_tuichu", "caidan_anniu_2"};
    return std::ranges::any_of(kWords,
                               [&](const char* word) { return picture.find(word) != std::string::npos; });
}

/// Labels count as one, because their texts are endless.
std::string pictureOf(const Node* node) {
    const auto* const sprite = dynamic_cast<const Sprite*>(node);
    return sprite ? sprite->picture() : "";
}

}  // namespace

// Everything random starts from the test's parameter, so a failing seed can be played again. The
// link gets the inverted seed, so that its dice do not repeat the monkey's own rolls.
Monkey::Monkey() : dice_(GetParam()), link_(~GetParam()) {
    random::seed(GetParam());
    serverOptions.seed = GetParam();
    serverOptions.fruitMachine = true;
}

void Monkey::beforeFrame() {
    Game::beforeFrame();
    link_.step();
}

void Monkey::relaunch() {
    launch();
    sounds.clear();
    // Comes after `launch`, as the taps have to be set on the link of the new application.
    link_.attach();
    ++launches_;
}

void Monkey::changeFortune() {
    // The account is edited while the game is down, so the next login brings the new fortune.
    // Before the first visit to the lobby `self_` is not known, and only the computer players
    // change.
    quit();
    server().setComputerPlayers(
        {.count = dice_.oneIn(2) ? 4 : dice_.below(4), .waitForPeople = dice_.oneIn(2)});
    if (self_ != server::kNobody) {
        server().editAccount(self_, [this](server::Account& account) {
            constexpr int64_t kPurses[] = {0, 900, 30'000, 600'000, 20'000'000, 5'000'000'000};
            account.coins = dice_.pick(kPurses);
            // Of the purses above, the first three are poor and the last three rich, so diamonds,
            // vouchers, VIP rank and cards come and go together.
            const bool rich = account.coins > 100'000;
            account.diamonds = account.vouchers = rich ? 5000 : 0;
            account.vipLevel = rich ? 1 + dice_.below(5) : 0;
            account.vipEndTime = rich ? kStartTime * 2 : 0;
            if (rich) account.bag[server::kRenameCard] = account.bag[server::kKickCard] = 3;
        });
    }
    relaunch();
}

// Looking

void Monkey::look() {
    const Node* const topBefore = view_.top;
    // The view holds plain pointers into the scene, so it is rebuilt after every event. The old
    // top is only compared, not followed.
    view_ = {};
    collect(director().runningScene());
    if (view_.top != topBefore) keepPictures();
    // What is new is drawn at once, and the rest now and then: drawing costs more than all else.
    const bool isNew = view_.top && reached_[typeid(*view_.top)]++ == 0;
    if (isNew || dice_.oneIn(kEventsPerDraw)) director().draw();
}

/// Decoding the same sheets at every change of scene would take most of a run's time.
void Monkey::keepPictures() {
    for (const Node* node : allNodes()) {
        const auto* const sprite = dynamic_cast<const Sprite*>(node);
        if (!sprite || sprite->picture().empty()) continue;
        // Holding the texture keeps it loaded after its screen has gone. Each picture is fetched
        // only the first time it is seen.
        if (TexturePtr& kept = pictures_[sprite->picture()]; !kept) kept = textures::kept(sprite->picture());
    }
}

// Walks the visible tree, parents before children. A panel or the wait spinner becomes the new
// top, and what was gathered before it counts as lying beneath. With 5 targets found before a
// dialog opens, `firstOnTop` is 5 and the dialog's own buttons follow from there.
void Monkey::collect(Node* node) {
    if (!node || !node->isVisible()) return;
    const std::type_info& type = typeid(*node);
    if (&type == &typeid(Sprite) || &type == &typeid(Label) || &type == &typeid(EditBox)) {
        view_.targets.push_back(node);
    } else if (&type == &typeid(WaitingLayer) || dynamic_cast<Panel*>(node)) {
        view_.top = node;
        view_.firstOnTop = view_.targets.size();
    } else if (dynamic_cast<Sprite*>(node)) {
        view_.targets.push_back(node);
    }
    for (const Ref<Node>& child : node->children()) collect(child.get());
}

Vec2 Monkey::anywhere() {
    return {static_cast<float>(dice_.below(960)), static_cast<float>(dice_.below(640))};
}

/// Of a few things on top, the one that was tapped least: that leads to the rare corners.
Vec2 Monkey::aim() {
    // One time in eight, things beneath the top are aimed at too, to check that the top really
    // covers them.
    const size_t first = dice_.oneIn(8) ? 0 : view_.firstOnTop;
    if (first == view_.targets.size() || dice_.oneIn(10)) return anywhere();
    int* fewest = nullptr;
    Vec2 point = anywhere();
    for (int tries = 1 + dice_.below(4); tries > 0; --tries) {
        const Node* const node = view_.targets[first + dice_.below(view_.targets.size() - first)];
        const Rect box = node->worldBox().intersection({{}, director().designSize()});
        const std::string picture = pictureOf(node);
        int& taps = tapsByName_[picture];
        // The table has the most states, and the longest way to them.
        const bool leavesTable = picture.starts_with("caidan_anniu") && !dice_.oneIn(8);
        // Passes over what lies off the screen, most buttons of the table's menu, and pictures
        // tapped no less often than the best so far. If nothing remains, the random point stands.
        if (box.empty() || leavesTable || (fewest && *fewest <= taps)) continue;
        fewest = &taps;
        point = box.centre();
    }
    // The count belongs to the picture, so all buttons that look alike share it, and it carries on
    // from screen to screen.
    if (fewest) ++*fewest;
    return point;
}

// Acting

void Monkey::tapAt(Vec2 point) {
    director().touchBegan(point);
    if (dice_.oneIn(8)) frame(dice_.pick(kEventSeconds));  // things change under the finger
    director().touchEnded(point);
}

void Monkey::swipe() {
    const Vec2 from = aim();
    const Vec2 to = dice_.oneIn(2) ? aim() : anywhere();
    director().touchBegan(from);
    director().touchMoved(from + (to - from) * 0.5f);
    // The frame in the middle lets the game react while the drag is still going on.
    frame();
    director().touchMoved(to);
    director().touchEnded(to);
}

// Needs a focused field, which `randomEvent` checks. One time in ten the text is composed, three
// in ten a key is pressed, and otherwise text is inserted.
void Monkey::typeSomething() {
    constexpr Key kKeys[] = {Key::Return, Key::Return, Key::Backspace, Key::Delete, Key::Left,
                             Key::Right,  Key::Home,   Key::End,       Key::Tab};
    if (dice_.oneIn(10)) return EditBox::focused()->compose(oddText(dice_));
    if (dice_.oneIn(3)) return director().keyPressed(dice_.pick(kKeys));
    EditBox::focused()->insert(oddText(dice_));
}

void Monkey::pester() {
    namespace request = server::request;
    if (self_ == server::kNobody) return;
    // A few regulars, so that friendships and marriages come about, or a neighbour at the table.
    const std::vector<server::PlayerId> computers = server().computerPlayers();
    server::PlayerId other = dice_.pick(server().tableSeats(self_));
    // An empty seat or the player's own is no use, so one of the first six computer players steps
    // in.
    if (other == server::kNobody || other == self_) other = computers[dice_.below(6)];
    // Their purses are filled up each time, so that a lack of money does not stop what they send.
    server().editAccount(other, [](server::Account& account) {
        account.coins = std::max<int64_t>(account.coins, 2'000'000);
        account.diamonds = 1000;
    });
    if (dice_.oneIn(20)) return static_cast<void>(server().kickByComputer(self_));
    const server::Writer requests[] = {
        request::like(self_),
        request::gift(self_, dice_.below(server::kGiftKinds)),
        request::askFriend(self_),
        request::acceptFriend(self_),
        request::chat(self_, oddText(dice_)),
        request::horn(oddText(dice_)),
        request::announcement(oddText(dice_)),
        request::propose(self_),
        request::answerProposal(self_, dice_.oneIn(2) ? request::Answer::Accept : request::Answer::Refuse),
        request::divorce(self_),
    };
    server().sendAs(other, dice_.pick(requests));
}

void Monkey::endEvent(float seconds) {
    ++events_;
    frame(seconds);
    while (director().isSwitching()) frame(0.25f);
    if (director().hasEnded()) relaunch();
    look();
}

void Monkey::randomEvent() {
    if (link_.faultEvery != 0 && dice_.oneIn(link_.faultEvery)) link_.echo();
    // Out of 1000 rolls, 860 tap, 80 swipe, 10 press Back, 45 let others interfere, 3 leave the
    // game for a while and 2 cut the connection. Typing into a focused field and closing what
    // covers the table come before the roll.
    const int roll = dice_.below(1000);
    if (EditBox::focused() && dice_.oneIn(2)) {
        typeSomething();
    } else if (JHLayer::running() && view_.top != JHLayer::running() && dice_.oneIn(5)) {
        headForTheDoor();
    } else if (roll < 860) {
        tapAt(aim());
    } else if (roll < 940) {
        swipe();
    } else if (roll < 950) {
        director().keyPressed(Key::Back);
    } else if (roll < 995) {
        pester();
    } else if (roll < 998) {
        // The range runs from a blink to 100 seconds, an absence long enough to lose the link.
        constexpr float kSecondsAway[] = {0.5f, 0.5f, 3, 3, 20, 100};
        application().applicationDidEnterBackground();
        frame(dice_.pick(kSecondsAway));
        application().applicationWillEnterForeground();
    } else if (link_.faultEvery != 0) {
        // Connections are cut only in romps with a faulty link; in the others this roll just lets
        // time pass.
        server().dropConnections();
        ++cuts_;
    }
    endEvent(dice_.pick(kEventSeconds));
}

void Monkey::romp(int events) {
    // A romp in four has a sound link. At a rate of 4, one message in four is meddled with.
    constexpr int kFaultRates[] = {0, 50, 12, 4};
    link_.faultEvery = dice_.pick(kFaultRates);
    look();
    // Left to chance, most romps would stay in the lobby's panels.
    constexpr const char* kRooms[] = {"新手体验", "中级进阶", "大师争霸"};
    if (const Label* const room = dice_.oneIn(3) ? label(dice_.pick(kRooms)) : nullptr) {
        tapAt(room->worldBox().centre());
        // The way into a room takes up events, so 200 become 600.
        events *= 3;
    }
    for (; events > 0 && !HasFailure(); --events) randomEvent();
    // With a sound link again, held messages are let through at the next frame, and the way back
    // to the lobby is not disturbed.
    link_.faultEvery = 0;
}

// The way out

void Monkey::headForTheDoor() {
    // A new account gets past this dialog only with a name that is free.
    if (EditBox::focused() && dynamic_cast<SetNameLayer*>(view_.top)) {
        EditBox::focused()->setText(format("猴%d", dice_.below(100'000)));
    }
    const auto onTop = std::span(view_.targets).subspan(view_.firstOnTop);
    // Searches from the back, so the way out that was gathered last is tried first.
    const auto door = std::find_if(onTop.rbegin(), onTop.rend(),
                                   [](const Node* node) { return leadsOut(pictureOf(node)); });
    // One time in four the door is ignored, so that a screen whose door does not answer can still
    // be left some other way.
    if (door != onTop.rend() && !dice_.oneIn(4)) {
        tapAt((*door)->worldBox().centre());
    } else {
        tapAt(dice_.oneIn(3) ? anywhere() : aim());
    }
}

testing::AssertionResult Monkey::findsTheLobby() {
    look();
    for (int tries = 0; tries < kMostEventsToLobby; ++tries) {
        if (dynamic_cast<LobbyLayer*>(view_.top)) {
            // Learns which account the game plays, which `pester` and `changeFortune` need. If
            // nobody is online, the earlier id stays.
            if (const auto people = server().onlinePeople(); !people.empty()) self_ = people.back();
            return testing::AssertionSuccess();
        }
        headForTheDoor();
        // At half a second or more for each try, the 1000 tries cover over eight minutes of the
        // game's time, so slow replies alone should not use them up.
        endEvent(0.5f);
    }
    screenshot(format("monkey-%u-stuck", GetParam()));
    return testing::AssertionFailure()
           << "no way out of " << (view_.top ? nameOf(typeid(*view_.top)) : "nothing") << " after event "
           << events_ << "\ntraffic:" << link_.lastTraffic() << "\n"
           << shows("the lobby").message();
}

std::string Monkey::summary() const {
    std::map<std::string, int> byName;
    // Types that share a short name are added together.
    for (const auto& [type, count] : reached_) byName[nameOf(type)] += count;
    std::string text =
        format("seed %u: %d events, %d faulty messages, %d cuts, %d launches, %zu screens:", GetParam(),
               events_, link_.faults(), cuts_, launches_, byName.size());
    for (const auto& [name, count] : byName) text += format(" %s=%d", name, count);
    return text;
}

}  // namespace jinhua::test
