#include "engine/services/Updater.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/core/Scheduler.h"
#include "engine/services/Files.h"
#include "engine/services/Http.h"
#include "engine/services/Unzip.h"
#include "engine/services/UserDefault.h"

namespace engine {
namespace {

constexpr size_t kMaxVersionBytes = 64;
constexpr size_t kMaxPackageBytes = 128 << 20;
constexpr size_t kMaxUnpackedBytes = 256 << 20;

}  // namespace

/// The steps of an update. They reach each other through weak pointers, so they end with the updater.
class Updater::Run : public std::enable_shared_from_this<Run> {
public:
    explicit Run(Options options) : options_(std::move(options)) {}
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() {
        cancelled_ = true;
        if (unpacker_.joinable()) unpacker_.join();
    }

    const Options& options() const { return options_; }

    void start() {
        if (std::exchange(busy_, true)) return;
        http::send({.url = options_.versionUrl,
                    .connectTimeoutSeconds = options_.connectTimeoutSeconds,
                    .totalTimeoutSeconds = options_.transferTimeLimitSeconds,
                    .maxBodyBytes = kMaxVersionBytes,
                    .callback = whileAlive(&Run::versionArrived)});
    }

private:
    template <class Argument>
    std::function<void(Argument)> whileAlive(void (Run::*step)(Argument)) {
        return [weak = weak_from_this(), step](Argument argument) {
            if (const auto self = weak.lock()) (*self.*step)(argument);
        };
    }

    void versionArrived(const http::Response& reply) {
        version_ = reply.body.substr(0, reply.body.find_last_not_of(" \t\r\n") + 1);
        if (!reply.succeeded || version_.empty()) return fail(Error::Network);
        if (version_ == storedVersion()) return fail(Error::NoNewVersion);
        if (!files::createFolders(options_.storagePath)) return fail(Error::CreateFile);
        http::send({.url = options_.packageUrl,
                    .connectTimeoutSeconds = options_.connectTimeoutSeconds,
                    .totalTimeoutSeconds = options_.transferTimeLimitSeconds,
                    .maxBodyBytes = kMaxPackageBytes,
                    .saveTo = packagePath(),
                    .callback = whileAlive(&Run::packageArrived),
                    .onProgress = whileAlive(&Run::progressed)});
    }

    void progressed(int percent) {
        if (options_.onProgress) options_.onProgress(percent);
    }

    /// The package goes to a file as it arrives, so that it takes no memory with its size, and is unpacked
    /// from there. It is named so that no entry of a package is likely to replace it.
    std::string packagePath() const {
        const std::string& url = options_.packageUrl;
        return (std::filesystem::path(options_.storagePath) /
                (url.substr(url.find_last_of('/') + 1) + ".download"))
            .string();
    }

    void packageArrived(const http::Response& reply) {
        if (reply.saveFailed) return fail(Error::CreateFile);
        if (!reply.succeeded) return fail(Error::Network);
        unpacker_ = std::thread([this, package = packagePath(), unpacked = whileAlive(&Run::unpacked),
                                 inFlight = std::make_unique<http::InFlight>()] {
            const UnzipResult result =
                unzipFile(package, options_.storagePath, kMaxUnpackedBytes, cancelled_);
            files::remove(package);
            runOnMainThread([unpacked, result] { unpacked(result); });
        });
    }

    void unpacked(UnzipResult result) {
        unpacker_.join();
        if (result == UnzipResult::CannotWrite) return fail(Error::CreateFile);
        if (result != UnzipResult::Done) return fail(Error::Uncompress);
        userDefault::setString(kDownloadedVersionKey, version_);
        userDefault::flush();
        busy_ = false;
        if (options_.onSuccess) options_.onSuccess();
    }

    void fail(Error error) {
        busy_ = false;
        if (options_.onError) options_.onError(error);
    }

    const Options options_;
    bool busy_ = false;
    std::string version_;
    std::atomic<bool> cancelled_ = false;
    std::thread unpacker_;
};

Updater::Updater(Options options) : run_(std::make_shared<Run>(std::move(options))) {}

Updater::~Updater() = default;

void Updater::update() {
    run_->start();
}

const std::string& Updater::storagePath() const {
    return run_->options().storagePath;
}

std::string Updater::storedVersion() {
    const std::string version = userDefault::getString(kDownloadedVersionKey);
    return version.empty() ? kVersionBeforeAnyDownload : version;
}

}  // namespace engine
