#pragma once

#include <string>

#include "engine/core/Value.h"

namespace jinhua {

/// A call of one static method of the application's Java class.
struct JavaCall {
    enum class Returns { Nothing, Text, Boolean };

    std::string method;
    /// Integers and texts.
    engine::Array arguments;
    Returns returns = Returns::Nothing;
};

/// Whatever answers the calls of JavaBridge.h: the Java layer itself, or the desktop in its place.
/// Results that come later go through JavaCallbacks.h.
class JavaHost {
public:
    JavaHost() = default;
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;
    virtual ~JavaHost() = default;

    /// The method's result; null when it has none, is missing or fails.
    virtual engine::Value call(const JavaCall& call) = 0;
};

/// Sends the bridge's calls to `host`, which stays the caller's, and returns the host it replaces.
/// While the host is null, calls do nothing and give "" or false.
JavaHost* setJavaHost(JavaHost* host);

}  // namespace jinhua
