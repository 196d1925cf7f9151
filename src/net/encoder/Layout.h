#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "model/ControlCenter.h"
#include "net/MessageHead.h"
#include "net/MessageWriter.h"

namespace jinhua::encoder {

/// A request on its way to becoming a message.
struct Draft {
    const engine::Dictionary& params;
    ControlCenter& model;
    MessageWriter out;

    bool has(std::string_view key) const { return params.contains(key); }
    int number(std::string_view key) const { return params[key].asInt(); }
    int lowByte(std::string_view key) const { return number(key) & 0xFF; }
    int64_t id(std::string_view key) const { return params[key].asInt64(); }
    std::string text(std::string_view key) const { return params[key].asString(); }
};

/// How the requests of one code are sent.
struct Layout {
    MessageCode code;
    size_t totalLength = MessageHead::kSize;
    /// Writes the body and the values that the model remembers.
    void (*fill)(Draft&) = nullptr;
    /// Asked first, where there is one.
    bool (*isAllowed)(const Draft&) = nullptr;
};

std::span<const Layout> accountLayouts();
std::span<const Layout> tableLayouts();
std::span<const Layout> socialLayouts();
std::span<const Layout> rewardLayouts();
std::span<const Layout> betLayouts();

}  // namespace jinhua::encoder
