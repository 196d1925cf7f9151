#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Fetches a version file and, when that names another version than the last one downloaded, downloads
/// a zip package and unpacks it into a folder. Main thread only; nothing is called back once it is gone.
class Updater {
public:
    enum class Error { CreateFile = 0, Network = 1, NoNewVersion = 2, Uncompress = 3 };

    /// The user-default key of the last version downloaded. Storing "" makes the next update download again.
    static constexpr const char* kDownloadedVersionKey = "downloaded-version-code";
    static constexpr const char* kVersionBeforeAnyDownload = "1.0.0";

    struct Options {
        std::string packageUrl;
        std::string versionUrl;
        std::string storagePath;
        int connectTimeoutSeconds = 3;
        std::function<void(int percent)> onProgress;
        std::function<void()> onSuccess;
        std::function<void(Error)> onError;
        /// A version file or package still arriving this long after its download began is a network error;
        /// 0 for no limit.
        int transferTimeLimitSeconds = 0;
    };

    explicit Updater(Options options);
    Updater(const Updater&) = delete;
    Updater& operator=(const Updater&) = delete;
    ~Updater();

    /// Ends in one call of `onSuccess` or `onError`. Does nothing while an update is under way.
    void update();

    const std::string& storagePath() const;
    /// The version of the last successful download.
    static std::string storedVersion();

private:
    class Run;

    std::shared_ptr<Run> run_;
};

}  // namespace engine
