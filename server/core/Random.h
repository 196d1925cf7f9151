#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>

namespace server {

/// The one source of chance in play. Secrets do not come from here, since a seed would give them away.
class Random {
public:
    explicit Random(std::optional<uint64_t> seed);
    ~Random();

    /// 0 to `count` - 1, each as likely.
    int below(int count);
    double between(double low, double high);
    bool chance(double probability) { return between(0, 1) < probability; }

    /// One element of a container that is not empty.
    const auto& pick(const auto& items) { return items[below(static_cast<int>(std::size(items)))]; }

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

}  // namespace server
