#pragma once

#include <string>

#include "engine/scene/Layout.h"

namespace jinhua {

/// Keeps a sheet's pictures loaded for as long as this member lives. A sheet is an index, not an atlas:
/// "Name.plist" lists the files of the folder "Name". It is unloaded when its last holder has gone, so a
/// panel that opens while its predecessor is still dying loses nothing.
class Sheet {
public:
    explicit Sheet(const std::string& name) : Sheet(name + ".plist", name) {}
    Sheet(std::string plist, const std::string& folder);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet();

private:
    std::string plist_;
};

namespace CCUtil {

/// For sheets that outlast a screen: holds one until it is removed, however often it was added.
void addSpriteFramesWithFile(const std::string& plist, const std::string& folder);
void removeSpriteFramesFromFile(const std::string& plist);
/// Gets the sheet's files into the texture cache, one a frame, without making frames of them.
void addSpriteFramesWithFileForAsync(const std::string& plist, const std::string& folder);
/// Lets go of every sheet that was added; for the end of the application.
void removeAllSpriteFrames();

/// `actions` supplies the callbacks that the layout names.
engine::Ref<engine::Node> getLayerFromCCB(const std::string& file, const engine::LayoutActions& actions = {});

/// A menu item whose two pictures are stretched to `size` as nine-slices.
engine::Ref<engine::MenuItem> create9MenuItem(const std::string& normal, const std::string& selected,
                                              engine::Size size, engine::MenuItem::Callback callback);

}  // namespace CCUtil
}  // namespace jinhua
