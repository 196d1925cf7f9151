#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/web/Http.h"

namespace server {

struct Release {
    std::string version;
    std::string detail;
    /// The zip archive.
    std::string package;
};

/// The update server. It reports the version that it was built with, unless the data folder's "update" holds
/// a release: the files "version", "com.pelix.lumo.zip" and, if wished, "versionDetail".
class UpdateSite {
public:
    explicit UpdateSite(std::string dataDir) : dataDir_(std::move(dataDir)) {}

    static bool serves(std::string_view path);
    HttpReply answer(std::string_view path) const;

    /// Takes the place of whatever the folder holds.
    void offer(Release release) { offered_ = std::move(release); }

private:
    Release current() const;

    std::string dataDir_;
    std::optional<Release> offered_;
};

}  // namespace server
