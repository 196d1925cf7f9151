#include "model/PictureCache.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Beside.h"
#include "engine/graphics/Image.h"
#include "engine/services/Files.h"
#include "engine/services/Http.h"

namespace jinhua {

namespace {

struct Waiting {
    engine::Ref<engine::Object> keeper;
    std::function<void()> saved;
};

// Main thread only, as references are: the work beside the game carries a number in their place.
std::unordered_map<uint64_t, Waiting>& waiting() {
    static std::unordered_map<uint64_t, Waiting> all;
    return all;
}

void finish(uint64_t number, const std::string& path, bool stored) {
    const auto found = waiting().find(number);
    if (found == waiting().end()) return;
    const Waiting done = std::move(found->second);
    waiting().erase(found);
    if (!stored) return engine::log::warning("a broken picture was not stored: %s", path);
    engine::forgetPicture(path);
    if (done.saved) done.saved();
}

}  // namespace

void savePicture(std::string path, std::string bytes, engine::Ref<engine::Object> keeper,
                 std::function<void()> saved) {
    static uint64_t count = 0;
    const uint64_t number = ++count;
    waiting().emplace(number, Waiting{std::move(keeper), std::move(saved)});
    // Counts as a download still under way until its answer is on the main thread's queue.
    engine::beside::run([number, path = std::move(path), bytes = std::move(bytes),
                         underWay = std::make_unique<engine::http::InFlight>()] {
        // The file is written whole or not at all, so the main thread reads either picture.
        const bool stored = engine::isWholePicture(bytes) && engine::files::write(path, bytes);
        engine::runOnMainThread([number, path, stored] { finish(number, path, stored); });
    });
}

}  // namespace jinhua
