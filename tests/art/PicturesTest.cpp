/*
 * Checks the picture assets themselves, without starting the game. One test loads every frame that
 * the sheet indexes name, and the other decodes every picture and looks for blank or repeated
 * ones. Both find their files by walking the assets folder, so a new picture is covered without
 * being listed here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/graphics/Textures.h"
#include "engine/services/Files.h"
#include "engine/services/Plist.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

/// The files among the assets that have one of the extensions, as paths below the assets folder.
std::vector<fs::path> assetsWith(std::initializer_list<const char*> extensions) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(files::assetsDir())) {
        const auto matches = [&](const char* extension) { return entry.path().extension() == extension; };
        if (std::any_of(extensions.begin(), extensions.end(), matches)) {
            found.push_back(entry.path().lexically_relative(files::assetsDir()));
        }
    }
    return found;
}

/// "jin_12.png" gives "jin_#.png".
std::string seriesOf(const std::string& path) {
    std::string series;
    for (const char c : path) {
        // A run of digits becomes a single mark, so "a1_22.png" gives "a#_#.png", and numbers of
        // different lengths fall into the same series.
        if (c < '0' || c > '9') {
            series += c;
        } else if (!series.ends_with('#')) {
            series += '#';
        }
    }
    return series;
}

TEST(Pictures, EveryFrameLoadsAndLivesInOneSheet) {
    std::map<std::string, std::string> sheetOf;
    for (const fs::path& plist : assetsWith({".plist"})) {
        const std::string sheet = plist.stem();
        const Value index = readPlist(plist);
        for (const auto& [name, unused] : index["frames"].asDictionary()) {
            // `emplace` keeps the first sheet, which the message can then name beside the second.
            EXPECT_TRUE(sheetOf.emplace(name, sheet).second)
                << name << " is in both " << sheet << " and " << sheetOf[name];
            textures::addFrame(name, fs::path(sheet) / name);
            EXPECT_TRUE(textures::find(name)) << name << " of " << sheet;
        }
        // Each sheet is dropped before the next is read, so they are not all held in memory at
        // once.
        textures::clear();
    }
    for (const int card : {101, 113, 201, 213, 301, 313, 401, 413}) {
        // A card that no sheet holds gives an empty name here and fails as well.
        EXPECT_EQ(sheetOf[std::to_string(card) + ".png"], "Common") << card;
    }
    EXPECT_EQ(sheetOf["loading_1.png"], "Loading");
}

TEST(Pictures, NoneIsBlankAndNoneRepeatsAnotherOfItsSeries) {
    const std::string transparentOnPurpose[] = {"TouMingPic_8x8.png", "dumiao_wushuzi.png"};
    std::map<std::pair<std::string, size_t>, std::string> seen;
    for (const fs::path& file : assetsWith({".png", ".jpg"})) {
        const auto image = decodeImage(files::read(file).value_or(""));
        ASSERT_TRUE(image) << file;
        if (std::count(std::begin(transparentOnPurpose), std::end(transparentOnPurpose), file.filename()))
            continue;

        const auto& pixels = image->pixels;
        // The alpha is in the top byte, so 0x00ffffff counts as blank and 0x01000000 does not.
        EXPECT_TRUE(
            std::any_of(pixels.begin(), pixels.end(), [](uint32_t pixel) { return pixel >> 24 != 0; }))
            << file << " is blank";
        // The decoded pixels are hashed, not the file, so two files that were compressed
        // differently but look the same are still caught.
        const size_t hash = std::hash<std::string_view>()(
            {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(uint32_t)});
        const auto [first, isNew] = seen.emplace(std::pair(seriesOf(file), hash), file);
        EXPECT_TRUE(isNew) << file << " looks just like " << first->second;
    }
    // Keeps the test from passing on an empty or misplaced assets folder.
    EXPECT_GT(seen.size(), 200U);
}

}  // namespace
