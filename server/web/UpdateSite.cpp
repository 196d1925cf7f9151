/*
 * Answers the client's questions about updates: the version, its description and the package. The
 * release is worked out anew for each answer, from an offered one, then the data folder, then the
 * built-in version, so new files count without a restart.
 */
#include "server/web/UpdateSite.h"

#include "server/web/Files.h"

namespace server {
namespace {

constexpr std::string_view kRoot = "/androidAppVersion/pelix/";
constexpr const char* kVersionFile = "version";
constexpr const char* kDetailFile = "versionDetail";
constexpr const char* kPackageFile = "com.pelix.lumo.zip";
constexpr const char* kUsualDetail = "修复若干问题，优化游戏体验。";

}  // namespace

bool UpdateSite::serves(std::string_view path) {
    return path.starts_with(kRoot);
}

HttpReply UpdateSite::answer(std::string_view path) const {
    // Needs a path that serves() accepted; substr throws on one shorter than the root.
    const std::string_view name = path.substr(kRoot.size());
    const Release release = current();
    if (name == kVersionFile) return {release.version};
    if (name == kDetailFile) return {release.detail};
    if (name == kPackageFile && !release.package.empty()) return {release.package, "application/zip"};
    return HttpReply::notFound();
}

Release UpdateSite::current() const {
    if (offered_) return *offered_;
    if (!dataDir_.empty()) {
        const std::string folder = dataDir_ + "/update/";
        Release release{readFile(folder + kVersionFile).value_or(""),
                        readFile(folder + kDetailFile).value_or(kUsualDetail),
                        readFile(folder + kPackageFile).value_or("")};
        // The client compares the text byte for byte, and editors end a file with a line break.
        release.version.erase(release.version.find_last_not_of(" \r\n") + 1);
        // A version of nothing but blanks is empty by now, since npos + 1 is 0. Without both
        // version and package the folder is ignored.
        if (!release.version.empty() && !release.package.empty()) return release;
    }
    return {JINHUA_CLIENT_VERSION, kUsualDetail, ""};
}

}  // namespace server
