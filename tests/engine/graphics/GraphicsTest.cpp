#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Utf8.h"
#include "engine/services/Files.h"
#include "support/BusyWorkers.h"
#include "support/Stage.h"
#include "support/basics/LogCapture.h"
#include "support/basics/Pictures.h"

namespace engine {
namespace {

using Pictures = support::Stage;

/// Pixels that another thread makes after a while, as a decoding thread on a busy machine does.
std::thread deliverLater(std::promise<Image>& pixels, std::chrono::milliseconds after, Image image) {
    return std::thread([&pixels, after, image = std::move(image)]() mutable {
        std::this_thread::sleep_for(after);
        pixels.set_value(std::move(image));
    });
}

TEST_F(Pictures, AFrameComesBeforeAFileAndIsDecodedOnce) {
    const support::TempDir folder;
    const std::string file = support::plainPicture(folder, "file.png", 10, 10);
    textures::addFrame(file, support::plainPicture(folder, "frame.png", 20, 20));
    EXPECT_EQ(textures::find(file)->size(), Size(20, 20));
    textures::removeFrame(file);

    const TexturePtr first = textures::find(file);
    support::plainPicture(folder, "file.png", 30, 30);
    EXPECT_EQ(textures::find(file), first);
    forgetPicture(file);
    EXPECT_EQ(textures::find(file)->size(), Size(30, 30));
}

TEST_F(Pictures, AMissingOrBrokenOneDrawsNothingAndIsLoggedOnce) {
    const support::TempDir folder;
    const std::string whole = *files::read(support::plainPicture(folder, "whole.png", 50, 50));
    const std::string cut = folder.write("cut.png", whole.substr(0, whole.size() - 5));
    EXPECT_TRUE(isWholePicture(whole));
    EXPECT_FALSE(isWholePicture(*files::read(support::plainPicture(folder, "huge.png", 5000, 1))));

    Layer* const layer = runEmptyScene();
    expectedMissing = {cut, "nowhere.png"};
    int lines = 0;
    log::setSink([&](log::Level, const std::string&) { ++lines; });
    for (const std::string& name : {cut, cut, std::string("nowhere.png")}) addSprite(layer, name, {0, 0});
    log::setSink({});
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(render().at(0, 639), kBlack);
}

class DrawingByParts : public support::Stage, public testing::WithParamInterface<bool> {};

// In the output itself, and in a texture of its own as on a graphics card.
TEST_P(DrawingByParts, OnlyWhatChangedIsDrawnAgainAndNothingWhenNothingDid) {
    if (GetParam()) director().renderer().keepPictureApart();
    const support::TempDir folder;
    const std::string backdrop = support::plainPicture(folder, "backdrop.png", 960, 640, 0xFF204060);
    const std::string chip = support::plainPicture(folder, "chip.png", 20, 20, 0x80FF0000);
    compareDrawings();
    Layer* const layer = runEmptyScene();
    addSprite(layer, backdrop, {480, 320});
    Sprite* const moving = addSprite(layer, chip, {100, 100});
    Sprite* const turning = addSprite(layer, chip, {800, 500});
    const auto drawn = [] { return director().draw() ? director().renderer().redrawnShare() : 0.0; };

    render();  // which waits for the backdrop, decoded beside the test
    EXPECT_EQ(director().renderer().redrawnShare(), 1);
    EXPECT_EQ(drawn(), 0) << "an unchanged picture is drawn again";
    moving->setPosition({130, 100});
    EXPECT_GT(drawn(), 0);
    EXPECT_LT(director().renderer().redrawnShare(), 0.01);
    turning->setRotation(30);
    turning->setScale(1.5f);
    EXPECT_LT(drawn(), 0.01);
    // Sent behind the backdrop, which now hides it: the same call in another place of the order.
    moving->removeFromParent();
    layer->add(Ref<Sprite>(moving), -1, kNoTag);
    EXPECT_GT(drawn(), 0);
    moving->setPosition({300, 300});
    EXPECT_EQ(drawn(), 0) << "what an opaque picture hides is drawn again";
    director().renderer().redrawAll();
    EXPECT_EQ(drawn(), 1);
    EXPECT_EQ(render().at(100, 100), (Color{0x20, 0x40, 0x60}));
}

// A square of plain colour that counts how often it is drawn.
class Square : public Node {
public:
    explicit Square(Color colour) : colour_(colour) {}
    int draws = 0;

protected:
    void draw(Renderer& renderer, const Transform& transform) override {
        ++draws;
        renderer.fillRect(transform, {0, 0, 40, 40}, colour_);
    }

private:
    Color colour_;
};

Square* addSquare(Node* parent, Color colour, Vec2 at, int z = 0) {
    const Ref<Square> square = make<Square>(colour);
    square->setPosition(at);
    return parent->add(square, z, kNoTag);
}

TEST_P(DrawingByParts, WhatAPanelCoversWholeIsNotDrawnAtAll) {
    if (GetParam()) director().renderer().keepPictureApart();
    const support::TempDir folder;
    const std::string backdrop = support::plainPicture(folder, "backdrop.png", 960, 640, 0xFF204060);
    Layer* const layer = runEmptyScene();
    const Color red{255, 0, 0};
    const Color green{0, 255, 0};
    Square* const beneath = addSquare(layer, red, {100, 100});
    beneath->runAction(act::moveBy(100, {1000, 0}));
    Node* const panel = layer->add(Node::create(), 1, kNoTag);
    Square* const behindBackdrop = addSquare(panel, red, {200, 100}, -1);
    Sprite* const cover = addSprite(panel, backdrop, {480, 320});
    Square* const onPanel = addSquare(cover, green, {300, 300});
    Square* const above = addSquare(layer, green, {700, 500}, 2);

    render();  // which waits for the backdrop
    const int seen = beneath->draws;
    for (int i = 0; i < 5; ++i) {
        frame();
        EXPECT_FALSE(director().draw());
    }
    EXPECT_EQ(beneath->draws, seen) << "hidden beneath the panel and drawn all the same";
    EXPECT_EQ(behindBackdrop->draws, seen);
    EXPECT_EQ(onPanel->draws, seen + 5) << "what lies on the panel is left out";
    EXPECT_EQ(above->draws, seen + 5);
    above->setPosition({720, 520});
    Image picture = render();
    EXPECT_EQ(picture.at(730, 110), green) << "what comes after the panel is left out";
    EXPECT_EQ(picture.at(310, 330), green);

    // From here each frame is also drawn with every node and compared.
    compareDrawings();
    cover->setOpacity(128);
    frame();
    EXPECT_GT(beneath->draws, seen) << "shows through the panel";
    cover->setOpacity(255);
    wait(0.1f);
    cover->setPosition({480, 330});
    EXPECT_EQ(render().at(300, 635), kBlack);
    cover->setPosition({480, 320});
    wait(0.1f);
    panel->setVisible(false);
    wait(0.1f);
    cover->removeFromParent();
    panel->setVisible(true);
    EXPECT_EQ(render().at(110, 520), red);
}

INSTANTIATE_TEST_SUITE_P(Kept, DrawingByParts, testing::Bool(), [](const testing::TestParamInfo<bool>& kept) {
    return kept.param ? "InATexture" : "InTheOutput";
});

// In a stretched window every picture is scaled. Where it is sampled from where its clipped part begins,
// those that do not fit among the pictures kept at their scale are drawn whole wherever damage touches them;
// an opaque one still hides what changes beneath it.
class StretchedDrawingByParts : public support::Stage, public testing::WithParamInterface<bool> {
protected:
    StretchedDrawingByParts() : Stage({1200, 720}) {}
};

TEST_P(StretchedDrawingByParts, AScaledOpaquePanelHidesWhatChangesBeneathIt) {
    if (GetParam()) director().renderer().keepPictureApart();
    const support::TempDir folder;
    const std::string chip = support::plainPicture(folder, "chip.png", 20, 20, 0x80FF0000);
    compareDrawings();
    Layer* const layer = runEmptyScene();
    // Screens enough to fill the room for scaled pictures, so that the panel on top stays scaled.
    for (const uint32_t colour : {0xFF102030U, 0xFF203040U, 0xFF304050U, 0xFF405060U})
        addSprite(layer, support::plainPicture(folder, std::to_string(colour) + ".png", 960, 640, colour),
                  {480, 320});
    Sprite* const beneath = addSprite(layer, chip, {400, 300});
    Sprite* const panel =
        addSprite(layer, support::plainPicture(folder, "panel.png", 600, 400, 0xFF607080), {480, 320});
    Sprite* const above = addSprite(layer, chip, {100, 100});
    const auto drawn = [] { return director().draw() ? director().renderer().redrawnShare() : 0.0; };
    // Until the scales have lasted and the pictures are kept so, each frame with all its pixels.
    for (int i = 0; i < 3; ++i) render();

    above->setPosition({120, 120});
    EXPECT_GT(drawn(), 0);
    EXPECT_LT(director().renderer().redrawnShare(), 0.01) << "a kept scaled backdrop is drawn whole";
    beneath->setPosition({480, 320});
    EXPECT_EQ(drawn(), 0) << "what the scaled panel hides is drawn again";
    // Half under the panel's edge. Where pixman composites, each pixel of a scaled picture is sampled from
    // where it lies, so that only the damage is drawn, equal to the whole drawing; elsewhere the damage
    // takes in the panel, which is drawn whole.
    const bool exact = director().renderer().composites();
    beneath->setPosition({180, 320});
    EXPECT_EQ(drawn() > 0.3, !exact);
    above->setPosition({480, 320});
    EXPECT_EQ(drawn() > 0.3, !exact);
    panel->setVisible(false);
    EXPECT_GT(drawn(), 0);
    EXPECT_EQ(render().at(700, 300), (Color{0x40, 0x50, 0x60})) << "the hidden panel is still shown";
}

INSTANTIATE_TEST_SUITE_P(Kept, StretchedDrawingByParts, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& kept) {
                             return kept.param ? "InATexture" : "InTheOutput";
                         });

// A transfer cut short anywhere is told from a whole picture by its structure alone, which is cheap enough
// for the main thread; a JPEG's thumbnail, with an end marker of its own, does not make a cut one whole.
TEST(PictureStructure, AWholePictureIsToldWithoutDecodingIt) {
    const support::TempDir folder;
    const std::string png = *files::read(support::plainPicture(folder, "whole.png", 30, 20));
    using namespace std::string_literals;
    const std::string thumbnail = "\xFF\xD8\xFF\xD9"s;
    const std::string jpeg = "\xFF\xD8"s + "\xFF\xE1\x00\x08"s + "Ex" + thumbnail +
                             "\xFF\xC0\x00\x0B\x08\x00\x14\x00\x1E\x01\x01\x11\x00"s +
                             "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00"s + "\x12\xFF\x00\x34"s + "\xFF\xD9"s;
    for (const std::string& whole : {png, jpeg}) {
        EXPECT_EQ(pictureSize(whole), Size(30, 20));
        for (size_t length = 0; length < whole.size(); ++length) {
            EXPECT_FALSE(pictureSize(whole.substr(0, length))) << length << " of " << whole.size();
        }
    }
    EXPECT_FALSE(pictureSize("<html>not found</html>"));
    EXPECT_FALSE(pictureSize(*files::read(support::plainPicture(folder, "huge.png", 5000, 1))));
}

TEST_F(Pictures, ALargeFileIsDecodedByTheWorkersAndADamagedOneDrawsNothing) {
    const support::TempDir folder;
    const std::string large = support::plainPicture(folder, "large.png", 400, 400, 0xFFFF0000);
    std::string damaged = *files::read(large);
    const size_t pixels = damaged.find("IDAT") + 4;
    std::fill(damaged.begin() + pixels, damaged.begin() + pixels + 20, 'x');
    folder.write("damaged.png", damaged);
    ASSERT_TRUE(pictureSize(damaged));

    Layer* const layer = runEmptyScene();
    log::setSink([](log::Level, const std::string&) {});
    addSprite(layer, large, {200, 200});
    addSprite(layer, folder.path("damaged.png"), {700, 200});
    const Image shown = render();
    log::setSink({});
    EXPECT_EQ(shown.at(200, 440), (Color{255, 0, 0}));
    EXPECT_EQ(shown.at(700, 440), kBlack);
}

// The pictures of a panel that closed before the workers came to them are not decoded: the next panel's
// need not wait behind them. A damaged picture says in the log when it is decoded.
TEST_F(Pictures, APictureThatNobodyHoldsAnyMoreIsNotDecoded) {
    const support::TempDir folder;
    std::string damaged = *files::read(support::plainPicture(folder, "large.png", 400, 400));
    const size_t pixels = damaged.find("IDAT") + 4;
    std::fill(damaged.begin() + pixels, damaged.begin() + pixels + 20, 'x');
    folder.write("closed.png", damaged);
    folder.write("opened.png", damaged);

    const support::LogCapture log;
    support::BusyWorkers busy;
    TexturePtr closed = textures::tryFind(folder.path("closed.png"));
    const TexturePtr opened = textures::tryFind(folder.path("opened.png"));
    closed.reset();
    textures::dropUnused();
    busy.release();
    workers::finish();
    EXPECT_TRUE(log.contains("opened.png"));
    EXPECT_FALSE(log.contains("closed.png"));
}

// A frame that may no longer be held back waits for its pictures, and decodes itself one that no worker has
// begun, as on a machine too busy to let them run.
TEST_F(Pictures, AFrameThatMustWaitMakesWhatNoWorkerHasBegun) {
    const support::TempDir folder;
    const std::string large = support::plainPicture(folder, "large.png", 400, 400, 0xFFFF0000);
    Layer* const layer = runEmptyScene();
    render();
    // A frame that waited for the workers would be let go after two seconds, failing the test.
    const support::BusyWorkers busy;
    addSprite(layer, large, {200, 200});
    const auto began = std::chrono::steady_clock::now();
    const Image shown = render();
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));
    EXPECT_EQ(shown.at(200, 440), (Color{255, 0, 0}));
}

// While a busy machine lets no worker run, a frame makes itself the icons that no worker has begun, and is
// held back for a larger picture, however long that takes, rather than wait for the workers.
TEST_F(Pictures, AFrameHeldBackForLongWaitsForNoWorker) {
    const support::TempDir folder;
    const std::string large = support::plainPicture(folder, "large.png", 400, 400, 0xFFFF0000);
    const std::string small = support::plainPicture(folder, "icon.png", 40, 40, 0xFF0000FF);
    runEmptyScene();
    render();
    Renderer& renderer = director().renderer();
    const auto frame = [&](Texture& texture) {
        renderer.hold().frameStarts();
        const Transform screen = renderer.beginFrame({960, 640});
        renderer.drawTexture(screen, texture, texture.whole(), {{100, 100}, texture.size()});
        return renderer.endFrame();
    };

    // A frame that waited for the workers would be let go after two seconds, failing the test.
    support::BusyWorkers busy;
    const TexturePtr icon = textures::find(small);
    EXPECT_TRUE(frame(*icon));
    EXPECT_EQ(renderer.readPixels().at(120, 639 - 120), (Color{0, 0, 255}));

    const TexturePtr picture = textures::find(large);
    for (int held = 0; held < 2; ++held) {
        const auto began = std::chrono::steady_clock::now();
        EXPECT_FALSE(frame(*picture));
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(200));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    busy.release();
    workers::finish();
    EXPECT_TRUE(frame(*picture));
    EXPECT_EQ(renderer.readPixels().at(300, 639 - 300), (Color{255, 0, 0}));
}

std::vector<std::string> linesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    float y = -1;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (std::exchange(y, glyph.cell.y) != glyph.cell.y) lines.emplace_back();
        lines.back() += utf8::encode({&glyph.character, 1});
    }
    return lines;
}

TEST(Text, WrapsBetweenCharactersButNotInsideWordsOrBeforePunctuation) {
    using Lines = std::vector<std::string>;
    const auto wrapped = [](const char* text) { return linesOf(fitText(text, regular(20), {{80, 0}})); };
    EXPECT_EQ(wrapped("一二三四五六"), (Lines{"一二三四", "五六"}));
    EXPECT_EQ(wrapped("一二三四，五"), (Lines{"一二三", "四，五"}));
    EXPECT_EQ(wrapped("一二10000三"), (Lines{"一二", "10000三"}));
    EXPECT_EQ(wrapped("一\n二"), (Lines{"一\n", "二"}));
    EXPECT_EQ(fitText("一二", regular(20), {{80, 100}, HAlign::Right, VAlign::Centre}).glyphs[0].cell,
              Vec2(40, 38));
}

TEST(Text, ThatIsTooLongShrinksAndThenEndsInAnEllipsis) {
    EXPECT_EQ(linesOf(fitText("一二三四五", regular(30), {.maxWidth = 120})).front(), "一二三四五");
    const TextLayout cut = fitText("一二三四五六七八", regular(30), {.maxWidth = 120});
    EXPECT_EQ(linesOf(cut).front(), "一二三四五…");
    EXPECT_LE(cut.size.width, 120);
    EXPECT_LE(fitText(std::string(100'000, '\xFF'), regular(30), {}).size.width, 4000);
    EXPECT_EQ(linesOf(fitText(std::string(500, 'x'), regular(30), {{100, 50}})).size(), 2u);
}

struct LargeWindow : support::Stage {
    LargeWindow() : Stage({1920, 1280}) {}
};

// A long text is rasterised by the workers, and comes out as a short one done at once would.
TEST_F(LargeWindow, TextIsRasterisedAtTheRealScale) {
    std::string page;
    for (int line = 0; line < 6; ++line)
        page += "\xE2\x9E\xA2\t金花：花色相同的3张牌，\xFF\xC0大小相同，先开牌者输\n";
    for (const std::string& text : {std::string("金花"), page}) {
        Layer* const layer = runEmptyScene();
        addLabel(layer, text, bold(40), {}, kNoTag, anchor::kBottomLeft)->setBox({900, 0});
        const Image shown = render();
        const Image sharp = rasteriseText(fitText(text, bold(40), {{900, 0}}), {2, 2});
        int different = 0;
        for (int y = 0; y < std::min(sharp.height, shown.height); ++y) {
            for (int x = 0; x < sharp.width; ++x) {
                different += std::abs(shown.at(x, shown.height - sharp.height + y).r - sharp.at(x, y).a) > 4;
            }
        }
        EXPECT_EQ(different, 0) << text;
        EXPECT_FALSE(std::ranges::all_of(sharp.pixels, [](uint32_t pixel) { return pixel >> 24 == 0; }));
        layer->removeFromParent();
    }
}

// A caption drawn for the first time may be made by the workers while its frame waits; once on show, a
// text that changes, as a clock's or a score's does, is shown in the very next frame.
TEST_F(Pictures, AChangedTextIsShownInTheNextFrame) {
    Layer* const layer = runEmptyScene();
    Label* const label = addLabel(layer, "一二三四五六七八九十一二", regular(30), {480, 320});
    render();
    for (const char* const text : {"十九八七六五四三二一十九", "金花金花金花金花金花金花"}) {
        const Image before = render();
        label->setText(text);
        EXPECT_TRUE(director().draw()) << text;
        EXPECT_FALSE(director().renderer().hold().lastFrameHeld()) << text;
        EXPECT_NE(director().renderer().readPixels().pixels, before.pixels) << text;
    }
}

// Pixels that another thread still makes hold the frame back, and the picture on show stays, unless the
// frame must wait for them.
TEST_P(DrawingByParts, AFrameWithPixelsStillBeingMadeIsHeldBack) {
    if (GetParam()) director().renderer().keepPictureApart();
    compareDrawings();
    Renderer& renderer = director().renderer();
    std::promise<Image> decoded;
    Texture pending({20, 20}, decoded.get_future());
    Texture green(Image(20, 20, 0xFF00FF00));
    const auto frame = [&](Texture& texture) {
        const Transform screen = renderer.beginFrame({960, 640});
        renderer.drawTexture(screen, green, green.whole(), {{100, 100}, {20, 20}});
        renderer.drawTexture(screen, texture, texture.whole(), {{300, 300}, {20, 20}});
        return renderer.endFrame();
    };
    const auto shownAt = [&](int x, int y) { return renderer.readPixels().at(x, 639 - y); };

    EXPECT_TRUE(frame(green));
    EXPECT_FALSE(frame(pending));
    EXPECT_TRUE(renderer.hold().lastFrameHeld());
    EXPECT_EQ(shownAt(310, 310), (Color{0, 255, 0})) << "the last frame is no longer on show";
    decoded.set_value(Image(20, 20, 0xFFFF0000));
    EXPECT_TRUE(frame(pending));
    EXPECT_FALSE(renderer.hold().lastFrameHeld());
    EXPECT_EQ(shownAt(310, 310), (Color{255, 0, 0}));
    EXPECT_EQ(shownAt(110, 110), (Color{0, 255, 0}));

    std::promise<Image> slow;
    Texture waited({20, 20}, slow.get_future());
    std::thread maker = deliverLater(slow, std::chrono::milliseconds(50), Image(20, 20, 0xFF0000FF));
    renderer.hold().setAllowed(false);
    EXPECT_TRUE(frame(waited));
    renderer.hold().setAllowed(true);
    maker.join();
    EXPECT_EQ(shownAt(310, 310), (Color{0, 0, 255}));

    // An icon is waited for within the frame's time for preparations, and past it holds the frame back, as
    // when its thread does not run on a busy machine.
    std::promise<Image> late;
    Texture lateIcon({20, 20}, late.get_future(), true);
    std::thread lateMaker = deliverLater(late, std::chrono::milliseconds(300), Image(20, 20, 0xFFFFFF00));
    const auto began = std::chrono::steady_clock::now();
    renderer.hold().frameStarts();
    EXPECT_FALSE(frame(lateIcon));
    EXPECT_TRUE(renderer.hold().lastFrameHeld());
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(200));
    lateMaker.join();
    EXPECT_TRUE(frame(lateIcon));
    EXPECT_EQ(shownAt(310, 310), (Color{255, 255, 0}));
}

// What lies beneath a veil over the whole output, as behind a panel, is drawn from a picture of its own,
// which follows what changes beneath the veil, whether the frame is drawn whole or in parts.
TEST_P(DrawingByParts, WhatLiesBeneathAVeilFollowsItsChanges) {
    if (GetParam()) director().renderer().keepPictureApart();
    compareDrawings();
    Renderer& renderer = director().renderer();
    Texture red(Image(20, 20, 0xFFFF0000));
    Texture green(Image(20, 20, 0xFF00FF00));
    const auto frame = [&](float chipX, float panelWidth, int veil = 128) {
        const Transform screen = renderer.beginFrame({960, 640});
        renderer.fillRect(screen, {{0, 0}, {960, 640}}, {32, 64, 96});
        renderer.drawTexture(screen, red, red.whole(), {{chipX, 610}, {20, 20}});
        renderer.fillRect(screen, {{0, 0}, {960, 640}}, kBlack.withAlpha(veil));
        renderer.drawTexture(screen, green, green.whole(), {{480 - panelWidth / 2, 40}, {panelWidth, 560}});
        return renderer.endFrame();
    };
    const auto shownAt = [&](int x, int y) { return renderer.readPixels().at(x, 639 - y); };

    // Panels that grow over more than half of the output are drawn whole.
    for (const float width : {700, 720, 740}) EXPECT_TRUE(frame(20, width));
    EXPECT_TRUE(frame(60, 760)) << "a chip beneath the veil moves while the panel grows";
    const Color veiledBackdrop = shownAt(5, 620);
    EXPECT_EQ(shownAt(25, 620), veiledBackdrop) << "the chip is still shown where it was";
    EXPECT_NE(shownAt(65, 620), veiledBackdrop);
    EXPECT_TRUE(frame(100, 760)) << "and moves alone, in parts";
    EXPECT_EQ(shownAt(65, 620), veiledBackdrop);
    EXPECT_NE(shownAt(105, 620), veiledBackdrop);
    EXPECT_TRUE(frame(100, 780, 200)) << "the veil darkens";
    EXPECT_TRUE(frame(100, 800, 200));
    EXPECT_NE(shownAt(5, 620), veiledBackdrop);
}

// The lobby beneath a panel keeps a line scrolling and a sparkle turning: the picture beneath the veil is
// still made, and the panel's growing frames copy it instead of drawing all that lies beneath again.
TEST_P(DrawingByParts, WhatLittleMovesBeneathAVeilStillLetsItBeCopied) {
    if (GetParam()) director().renderer().keepPictureApart();
    compareDrawings();
    Renderer& renderer = director().renderer();
    Texture red(Image(20, 20, 0xFFFF0000));
    Texture green(Image(20, 20, 0xFF00FF00));
    constexpr int kChips = 40;
    const auto frame = [&](int step) {
        const Transform screen = renderer.beginFrame({960, 640});
        renderer.fillRect(screen, {{0, 0}, {960, 640}}, {32, 64, 96});
        for (int chip = 0; chip < kChips; ++chip) {
            const float x = 20.0f * static_cast<float>(chip) + (chip == 0 ? static_cast<float>(step) : 0);
            renderer.drawTexture(screen, red, red.whole(), {{x, 610}, {10, 10}});
        }
        renderer.fillRect(screen, {{0, 0}, {960, 640}}, kBlack.withAlpha(128));
        const float width = 700 + 10.0f * static_cast<float>(step);
        renderer.drawTexture(screen, green, green.whole(), {{480 - width / 2, 40}, {width, 560}});
        EXPECT_TRUE(renderer.endFrame());
        return renderer.drawnCalls();
    };
    EXPECT_GT(frame(0), kChips);
    for (int step = 1; step < 4; ++step) {
        EXPECT_LT(frame(step), 4) << "what lies beneath the veil is drawn again, in frame " << step;
        EXPECT_EQ(renderer.redrawnShare(), 1);
    }
}

// Cards that turn over at once, each a few calls, are damage in many small places, which is not all
// taken as one area spanning the output.
TEST_P(DrawingByParts, ManySmallChangesAreDrawnWhereTheyAre) {
    if (GetParam()) director().renderer().keepPictureApart();
    compareDrawings();
    Renderer& renderer = director().renderer();
    Texture red(Image(10, 10, 0xFFFF0000));
    const auto frame = [&](float turned) {
        const Transform screen = renderer.beginFrame({960, 640});
        renderer.fillRect(screen, {{0, 0}, {960, 640}}, {32, 64, 96});
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 3; ++column) {
                for (int part = 0; part < 4; ++part) {
                    const Vec2 at{20 + 60.0f * static_cast<float>(column) + 2.0f * static_cast<float>(part),
                                  20 + 60.0f * static_cast<float>(row)};
                    renderer.drawTexture(screen, red, red.whole(), {at, {10 + turned, 10}});
                }
            }
        }
        renderer.drawTexture(screen, red, red.whole(), {{900 + turned, 600}, {10, 10}});
        EXPECT_TRUE(renderer.endFrame());
        return renderer.redrawnShare();
    };
    frame(0);
    EXPECT_LT(frame(2), 0.1);
    EXPECT_LT(frame(4), 0.1);
}

// A scene that goes before it was ever shown is drawn for its transition: a picture of it that is still being
// made holds that frame back, rather than stopping the game until it is made.
TEST_F(Pictures, ATransitionFromASceneNeverShownDoesNotWaitForItsPictures) {
    std::promise<Image> decoded;
    Texture pending({20, 20}, decoded.get_future());
    std::thread late = deliverLater(decoded, std::chrono::milliseconds(500), Image(20, 20, 0xFFFF0000));
    runEmptyScene()->add(make<support::DrawnTexture>(pending), 0, kNoTag);
    director().replaceScene(Scene::holding(Layer::create()), Transition::Fade, 0.5f);
    frame();
    const auto began = std::chrono::steady_clock::now();
    EXPECT_FALSE(director().draw());
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(250));
    EXPECT_TRUE(director().renderer().hold().lastFrameHeld());
    late.join();
    frame();
    EXPECT_TRUE(director().draw());
    EXPECT_FALSE(director().renderer().hold().lastFrameHeld());
}

// A transition begins from what was on show, without drawing the scene that goes once more.
TEST_P(DrawingByParts, WhatIsOnShowIsTakenAsAPicture) {
    if (GetParam()) director().renderer().keepPictureApart();
    Renderer& renderer = director().renderer();
    Texture green(Image(20, 20, 0xFF00FF00));
    Texture red(Image(30, 10, 0x80FF0000));
    Transform screen = renderer.beginFrame({960, 640});
    renderer.drawTexture(screen, green, green.whole(), {{100, 100}, {20, 20}});
    renderer.drawTexture(screen, red, red.whole(), {{105, 105}, {30, 10}});
    ASSERT_TRUE(renderer.endFrame());
    const Image before = renderer.readPixels();

    const TexturePtr shown = renderer.captureShown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->size(), Size(960, 640));
    screen = renderer.beginFrame({960, 640});
    renderer.fillRect(screen, {{0, 0}, {960, 640}}, kWhite);
    renderer.drawTexture(screen, *shown, shown->whole(), {{0, 0}, {960, 640}});
    ASSERT_TRUE(renderer.endFrame());
    EXPECT_TRUE(renderer.readPixels().pixels == before.pixels);

    renderer.redrawAll();
    EXPECT_EQ(renderer.captureShown(), nullptr) << "the window system may have lost the picture";
}

}  // namespace
}  // namespace engine
