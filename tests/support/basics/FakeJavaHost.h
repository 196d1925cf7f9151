#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/JavaHost.h"

namespace jinhua {

/// The Java layer for as long as it lives: it notes every call and answers from `answers`.
class FakeJavaHost : public JavaHost {
public:
    FakeJavaHost() : previous_(setJavaHost(this)) {}
    ~FakeJavaHost() override { setJavaHost(previous_); }

    /// Unless `answers` says otherwise, the cipher turns "text" into "cbc(text)".
    engine::Value call(const JavaCall& call) override {
        calls.push_back(call);
        if (const auto answer = answers.find(call.method); answer != answers.end()) return answer->second;
        if (call.method == "encode") return "cbc(" + call.arguments.back().asString() + ")";
        return {};
    }

    /// The arguments of each call of the Java method, oldest first.
    std::vector<engine::Array> callsOf(const std::string& method) const {
        std::vector<engine::Array> found;
        for (const JavaCall& call : calls) {
            if (call.method == method) found.push_back(call.arguments);
        }
        return found;
    }

    std::vector<JavaCall> calls;
    /// By the name of the Java method.
    std::map<std::string, engine::Value> answers = {
        {"GetAndroidVersionName", "1.1.1"},
        {"GetDeviceWYID", "test-device"},
        {"GetAndroidUUID", "test-install"},
        {"currentNetworkTypeIsWifi", true},
    };

private:
    JavaHost* previous_;
};

}  // namespace jinhua
