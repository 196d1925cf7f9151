#include "support/Stage.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/graphics/Workers.h"
#include "engine/services/Audio.h"

namespace support {

using namespace engine;

namespace {

void collectShown(Node* node, Rect area, std::vector<Node*>& shown) {
    if (!node->isVisible()) return;
    if (const auto clip = node->clipBox()) area = area.intersection(node->toWorld().bounds(*clip));
    if (node->opacity() > 0 && !node->worldBox().intersection(area).empty()) shown.push_back(node);
    for (Node* child : node->children()) collectShown(child, area, shown);
}

void collectAll(Node* node, std::vector<Node*>& all) {
    all.push_back(node);
    for (Node* child : node->children()) collectAll(child, all);
}

}  // namespace

namespace {

// With JINHUA_DRAW_WITH_GL set, in a real window drawn by GL, as on a machine with a graphics card; else
// in memory, composited by the processor.
std::unique_ptr<Window> windowOf(Size size) {
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    if (!std::getenv("JINHUA_DRAW_WITH_GL")) return Window::offscreen(width, height);
    setenv("SDL_RENDER_DRIVER", "opengl", 0);
    return Window::open("Jin Hua", width, height);
}

}  // namespace

Stage::Stage(Size windowSize) : window_(windowOf(windowSize)) {
    if (!window_) std::abort();
    restartDirector();
    clock::setManual(kStartTime * clock::kMicrosPerSecond);
    random::seed(1);

    textures::setMissingListener([this](const std::string& name) {
        if (expectedMissing.insert(name).second) ADD_FAILURE() << "missing picture: " << name;
    });
    audio::setOutputEnabled(false);
    audio::setListener([this](audio::Event event, const std::string& name) {
        using enum audio::Event;
        if (event == Missing) ADD_FAILURE() << "missing sound: " << name;
        if (event == EffectPlayed || event == MusicPlayed || event == MusicLooped) sounds.push_back(name);
    });
}

Stage::~Stage() {
    window_->renderer().compareWithFullDrawing({});
    director_.reset();
    audio::setListener({});
    audio::setOutputEnabled(true);
    textures::setMissingListener({});
    clock::useSystem();
}

void Stage::restartDirector() {
    director_.reset();
    director_ = std::make_unique<Director>(window_->renderer());
}

Layer* Stage::runEmptyScene() {
    const Ref<Layer> layer = Layer::create();
    director().runWithScene(Scene::holding(layer));
    return layer;
}

void Stage::frame(float seconds) {
    clock::advance(seconds);
    beforeFrame();
    if (director().isAnimating()) director().update(seconds);
    afterFrame();
    ++frames_;
    if (comparing_) director().draw();
}

void Stage::compareDrawings() {
    comparing_ = true;
    window_->renderer().compareWithFullDrawing([this](const Image& tracked, const Image& full) {
        if (differences_++ > 0) return;
        const char* const shots = std::getenv("JINHUA_SHOTS");
        const std::string folder = shots ? shots : testing::TempDir();
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ranges::replace(test, '/', '-');
        const std::string stem = format("%s/%s-frame%d", folder, test, frames_);
        tracked.savePng(stem + "-in-parts.png");
        full.savePng(stem + "-whole.png");
        ADD_FAILURE() << "a frame drawn in parts differs from the same frame drawn whole; see " << stem
                      << "-*.png";
    });
}

void Stage::wait(float seconds) {
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) frame();
}

bool Stage::waitUntil(const std::function<bool()>& condition, float mostSeconds) {
    for (long frames = std::lround(mostSeconds / kFrameSeconds); !condition(); --frames) {
        if (frames == 0) return false;
        frame();
    }
    return true;
}

void Stage::press(Vec2 point) {
    // A player taps what is on show: while the frame that shows it is held back for its pictures, it is
    // drawn again as soon as they are made, for as long as a real minute, as the game draws it at the
    // first frame after; the pictures that it does not show yet may still be being made. No game time
    // passes meanwhile, so that what a test sees does not hang on how fast the workers were. This thread
    // makes pictures too while it waits, as the game's does while its frame is held back.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (director().isFrameHeldBack() && std::chrono::steady_clock::now() < limit) {
        if (!workers::doNextHere()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        director().draw();
        // Shown at last, or given up on: the frame after it.
        if (!director().isFrameHeldBack() || std::chrono::steady_clock::now() >= limit) frame(0);
    }
    director().touchBegan(point);
    frame();
}

void Stage::moveTo(Vec2 point) {
    director().touchMoved(point);
    frame();
}

void Stage::release(Vec2 point) {
    director().touchEnded(point);
    frame();
}

void Stage::tap(Vec2 point) {
    press(point);
    release(point);
}

void Stage::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    for (int i = 1; i <= frames; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / frames));
    release(to);
}

void Stage::tap(const Node* node) {
    ASSERT_NE(node, nullptr) << "nothing to tap";
    tap(node->worldBox().intersection({{}, director().designSize()}).centre());
}

void Stage::tapPicture(const std::string& name) {
    SCOPED_TRACE(name);
    tap(sprite(name));
}

void Stage::tapText(const std::string& part) {
    ASSERT_TRUE(shows(part));
    tap(label(part));
}

void Stage::type(const std::string& text) {
    ASSERT_NE(EditBox::focused(), nullptr) << "no edit box has the keyboard";
    EditBox::focused()->insert(text);
    frame();
}

void Stage::key(Key key) {
    director().keyPressed(key);
    frame();
}

std::vector<Node*> Stage::shownNodes() const {
    std::vector<Node*> shown;
    if (Scene* const scene = director().runningScene())
        collectShown(scene, {{}, director().designSize()}, shown);
    return shown;
}

std::vector<Node*> Stage::allNodes() const {
    std::vector<Node*> all;
    if (Scene* const scene = director().runningScene()) collectAll(scene, all);
    return all;
}

std::vector<Sprite*> Stage::sprites(const std::string& picture) const {
    std::vector<Sprite*> matches;
    for (Node* node : shownNodes()) {
        auto* const candidate = dynamic_cast<Sprite*>(node);
        if (candidate && candidate->picture() == picture) matches.push_back(candidate);
    }
    return matches;
}

Sprite* Stage::sprite(const std::string& picture) const {
    const std::vector<Sprite*> matches = sprites(picture);
    return matches.empty() ? nullptr : matches.back();
}

Label* Stage::label(const std::string& part) const {
    Label* topmost = nullptr;
    for (Node* node : shownNodes()) {
        auto* const candidate = dynamic_cast<Label*>(node);
        if (candidate && candidate->text().find(part) != std::string::npos) topmost = candidate;
    }
    return topmost;
}

testing::AssertionResult Stage::shows(const std::string& part) const {
    if (const Label* const found = label(part))
        return testing::AssertionSuccess() << "shown: " << found->text();
    std::string texts;
    for (Node* node : shownNodes()) {
        if (const auto* const other = dynamic_cast<Label*>(node)) texts += " [" + other->text() + "]";
    }
    return testing::AssertionFailure() << "not shown: " << part << "\nshown:" << texts;
}

Image Stage::render() {
    // A picture for a test shows what the frame holds, whether or not it was made in time.
    window_->renderer().hold().setAllowed(false);
    director().draw();
    window_->renderer().hold().setAllowed(true);
    return window_->renderer().readPixels();
}

void Stage::screenshot(const std::string& name) {
    const Image image = render();
    if (const char* const folder = std::getenv("JINHUA_SHOTS")) {
        EXPECT_TRUE(image.savePng(format("%s/%s.png", folder, name)));
    }
}

bool Stage::heard(const std::string& sound) const {
    return std::ranges::find(sounds, sound) != sounds.end();
}

}  // namespace support
