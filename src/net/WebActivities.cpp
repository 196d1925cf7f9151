/*
 * Turns the text replies about activities into plain structs. Both entry points read fields
 * strictly in the order of the reply through a `WebTextReader`, whose failure sticks, so a single
 * test at the end covers a whole record. Each picture address also yields a local file name on the
 * way.
 */
#include "net/WebActivities.h"

#include <algorithm>
#include <cctype>

#include "net/MD5.h"
#include "net/WebText.h"

namespace jinhua {
namespace {

constexpr size_t kLogoNameLength = 19;
constexpr size_t kPictureNameLength = 24;

/// A name must have an extension, which none of the game's own store keys has.
bool isPlainFileName(std::string_view name) {
    // The parameter is unsigned because `isalnum` is undefined for negative values.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
    return std::ranges::all_of(name, isPlain) && name.find('.') != std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

/// The end of the address where that will do, or else a digest of the whole.
std::string pictureName(const std::string& address, size_t length) {
    if (!address.starts_with("http://") && !address.starts_with("https://")) return {};
    const std::string tail = address.substr(address.size() - std::min(length, address.size()));
    return isPlainFileName(tail) ? tail : md5(address) + ".png";
}

ActivityPicture readPicture(WebTextReader& in, size_t nameLength) {
    ActivityPicture picture;
    picture.version = in.number().value_or(0);
    picture.address = in.text().value_or("");
    picture.name = pictureName(picture.address, nameLength);
    return picture;
}

std::string readText(WebTextReader& in) {
    return in.text().value_or("");
}

std::optional<ActivityEntry> readEntry(WebTextReader& in) {
    // Two leading fields are read only to step over them.
    in.number();
    in.number();
    // Braced initializers run from top to bottom, so the order of the members is the order of the
    // fields in the reply.
    ActivityEntry entry{
        .huoDongID = readText(in),
        .logo = readPicture(in, kLogoNameLength),
        .head = readText(in),
        .date = readText(in),
        .detail = readText(in),
    };
    return in.failed() ? std::nullopt : std::optional(std::move(entry));
}

}  // namespace

std::vector<ActivityEntry> readActivityList(std::string_view body) {
    return readWebList(body, readEntry);
}

std::optional<ActivityContent> readActivityContent(std::string_view body) {
    WebTextReader in(body);
    ActivityContent content{
        .head = readText(in),
        .date = readText(in),
        .detail = readText(in),
        .guiZe = readText(in),
        .picture = readPicture(in, kPictureNameLength),
        .state = in.number().value_or(0),
    };
    return in.failed() ? std::nullopt : std::optional(std::move(content));
}

}  // namespace jinhua
