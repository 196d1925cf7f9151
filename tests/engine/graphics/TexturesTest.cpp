#include "engine/graphics/Textures.h"

#include "engine/core/Log.h"
#include "engine/graphics/Workers.h"
#include "engine/services/Files.h"
#include "support/Stage.h"
#include "support/basics/Pictures.h"

namespace engine {
namespace {

using Pictures = support::Stage;

struct StretchedWindow : support::Stage {
    StretchedWindow() : Stage({1920, 1280}) {}
};

// A photo of any size takes the memory of the place where it is shown: it is decoded once, at the largest
// size at which it has been asked for, and again only when it is shown larger.
TEST_F(Pictures, APhotoIsKeptOnceAtTheLargestSizeAtWhichItIsShown) {
    const support::TempDir folder;
    const std::string photo = support::plainPicture(folder, "photo.png", 1200, 900, 0xFFFF0000);
    const std::string face = support::plainPicture(folder, "face.png", 100, 100, 0xFF0000FF);
    const std::string panel = support::plainPicture(folder, "panel.png", 300, 200, 0xFF0000FF);
    Layer* const layer = runEmptyScene();

    Sprite* const small = addSprite(layer, face, {100, 100});
    small->setTexture(photo);
    EXPECT_EQ(small->textureSize(), Size(100, 100));
    Sprite* const large = addSprite(layer, panel, {600, 400});
    large->setTexture(photo);
    EXPECT_EQ(large->textureSize(), Size(300, 200));
    EXPECT_EQ(small->textureSize(), Size(100, 100));
    Sprite* const another = addSprite(layer, face, {800, 100});
    EXPECT_TRUE(another->trySetTexture(photo));
    EXPECT_EQ(another->textureSize(), Size(300, 200)) << "kept larger already";
    EXPECT_EQ(textures::kept(photo)->pictureSize(), Size(1200, 900));

    small->setScale(4);
    const Image shown = render();
    EXPECT_EQ(small->textureSize(), Size(400, 400));
    EXPECT_EQ(shown.at(100, 540), (Color{255, 0, 0}));
    EXPECT_EQ(textures::find(photo)->size(), Size(1200, 900)) << "asked for whole";
    EXPECT_FALSE(another->trySetTexture(folder.path("nowhere.png")));
    EXPECT_EQ(another->picture(), photo);
}

TEST_F(StretchedWindow, APhotoIsDecodedForTheWindowsPixels) {
    const support::TempDir folder;
    const std::string photo = support::plainPicture(folder, "photo.png", 1200, 900, 0xFFFF0000);
    Layer* const layer = runEmptyScene();
    Sprite* const face = addSprite(layer, support::plainPicture(folder, "face.png", 100, 100), {100, 100});
    face->setTexture(photo);
    const Image shown = render();
    EXPECT_EQ(face->textureSize(), Size(200, 200));
    EXPECT_EQ(shown.at(200, 1080), (Color{255, 0, 0}));
}

// A file from outside that proves broken only once decoded, as one stored before the check would: the
// sprite shows again what it showed before, and the file counts as missing from then on.
TEST_F(Pictures, APictureThatProvesBrokenGivesWayToWhatItReplaced) {
    const support::TempDir folder;
    std::string damaged = *files::read(support::plainPicture(folder, "photo.png", 400, 400, 0xFFFF0000));
    const size_t pixels = damaged.find("IDAT") + 4;
    std::fill(damaged.begin() + pixels, damaged.begin() + pixels + 20, 'x');
    const std::string photo = folder.write("photo.png", damaged);
    const std::string silhouette = support::plainPicture(folder, "silhouette.png", 100, 100, 0xFF00FF00);
    Layer* const layer = runEmptyScene();
    Sprite* const face = addSprite(layer, silhouette, {100, 100});

    log::setSink([](log::Level, const std::string&) {});
    EXPECT_TRUE(face->trySetTexture(photo));
    render();
    const Image shown = render();
    log::setSink({});
    EXPECT_EQ(face->picture(), silhouette);
    EXPECT_EQ(shown.at(100, 540), (Color{0, 255, 0}));
    EXPECT_FALSE(face->trySetTexture(photo));
}

// What no sprite shows stays decoded, for the screen that comes back, but only within the budget.
TEST_F(Pictures, WhatNoSpriteShowsIsKeptWithinABudgetTheLeastRecentlyUsedGoingFirst) {
    const support::TempDir folder;
    constexpr int kSide = 1024;
    constexpr size_t kBytes = size_t{kSide} * kSide * 4;
    std::vector<std::string> names;
    for (size_t i = 0; i < textures::kKeptBytes / kBytes + 2; ++i) {
        names.push_back(support::plainPicture(folder, "p" + std::to_string(i) + ".png", kSide, kSide));
    }
    Layer* const layer = runEmptyScene();
    addSprite(layer, names[0], {0, 0});
    for (const std::string& name : names) textures::find(name);
    workers::finish();  // what is still to be decoded when nobody holds it is not kept at all
    textures::dropUnused();

    EXPECT_NE(textures::kept(names[0]), nullptr) << "shown";
    EXPECT_EQ(textures::kept(names[1]), nullptr);
    EXPECT_NE(textures::kept(names.back()), nullptr);
    EXPECT_LE(textures::keptBytes(), textures::kKeptBytes + kBytes);
    EXPECT_GT(textures::keptBytes(), textures::kKeptBytes - kBytes);
}

}  // namespace
}  // namespace engine
