/*
 * Counts the holders of each sheet, registers its frames with the first and removes them with the
 * last. Sheets added by name are ordinary holders, kept in the registry until they are removed.
 * Loading ahead only decodes files and holds nothing.
 */
#include "toolkit/Sheet.h"

#include <map>

#include "engine/core/Format.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Plist.h"

namespace jinhua {

using namespace engine;

namespace {

struct LoadedSheet {
    int holders = 0;
    std::vector<std::string> frames;
};

// `loaded` has the count and frame names for each plist; `added` owns the holders made by name,
// each of which counts once in `loaded`.
struct Registry {
    std::map<std::string, LoadedSheet> loaded;
    std::map<std::string, Sheet> added;
};

// Never destroyed: a screen may outlive the static objects.
Registry& registry() {
    static auto* instance = new Registry;
    return *instance;
}

std::vector<std::string> framesOf(const std::string& plist) {
    const Value index = readPlist(plist);
    std::vector<std::string> names;
    for (const auto& entry : index["frames"].asDictionary()) names.push_back(entry.first);
    return names;
}

// Each posted call takes one file from the back and posts the rest, so a, b, c are decoded as c,
// b, a. The empty list ends the chain.
void decodeOneAFrame(std::vector<std::string> files) {
    if (files.empty()) return;
    runOnMainThread([files = std::move(files)]() mutable {
        textures::find(files.back());
        files.pop_back();
        decodeOneAFrame(std::move(files));
    });
}

}  // namespace

Sheet::Sheet(std::string plist, const std::string& folder) : plist_(std::move(plist)) {
    LoadedSheet& sheet = registry().loaded[plist_];
    // Later holders only raise the count; their `folder` is not used, since the frames already
    // point to the first one's.
    if (sheet.holders++ > 0) return;
    sheet.frames = framesOf(plist_);
    for (const std::string& name : sheet.frames) textures::addFrame(name, format("%s/%s", folder, name));
}

Sheet::~Sheet() {
    LoadedSheet& sheet = registry().loaded[plist_];
    // With two holders the first to go lowers the count from 2 to 1 and the frames stay; the
    // second brings it to 0 and they are removed.
    if (--sheet.holders > 0) return;
    for (const std::string& name : sheet.frames) textures::removeFrame(name);
    // Must come last, because `sheet` refers into the entry that is erased.
    registry().loaded.erase(plist_);
}

namespace CCUtil {

void addSpriteFramesWithFile(const std::string& plist, const std::string& folder) {
    // Builds a Sheet only when the plist has no entry yet, so adding twice still counts as one
    // holder and one removal is enough.
    registry().added.try_emplace(plist, plist, folder);
}

void removeSpriteFramesFromFile(const std::string& plist) {
    // Gives up this hold only: the frames stay while a screen has its own Sheet for the same
    // plist.
    registry().added.erase(plist);
}

void addSpriteFramesWithFileForAsync(const std::string& plist, const std::string& folder) {
    std::vector<std::string> files;
    for (const std::string& name : framesOf(plist)) {
        // A name that already has a frame is left out.
        if (!textures::hasFrame(name)) files.push_back(format("%s/%s", folder, name));
    }
    decodeOneAFrame(std::move(files));
}

void removeAllSpriteFrames() {
    // The destructors that run here change `loaded`, not the map being cleared.
    registry().added.clear();
}

Ref<Node> getLayerFromCCB(const std::string& file, const LayoutActions& actions) {
    return readLayout(file, actions);
}

Ref<MenuItem> create9MenuItem(const std::string& normal, const std::string& selected, Size size,
                              MenuItem::Callback callback) {
    return MenuItem::withFaces(NineSlice::create(normal, size), NineSlice::create(selected, size),
                               std::move(callback));
}

}  // namespace CCUtil
}  // namespace jinhua
