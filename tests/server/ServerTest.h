#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "server/LocalServer.h"
#include "server/TestClient.h"

namespace server {

/// A seeded server on free ports, with a data folder of its own and a clock that only the test moves.
class ServerTest : public testing::Test {
protected:
    /// 15 June 2026, 10:00 at UTC+8.
    static constexpr int64_t kStartSeconds = 1'781'488'800;

    ServerTest();
    ~ServerTest() override;
    void SetUp() override { restart(); }

    /// Ends the server as a kill would, and starts another with `options` on the same data.
    void restart();
    /// Lets time pass in tenths of a second.
    void advance(double seconds);
    /// Lets time pass in one step.
    void jump(double seconds);

    TestClient connect(uint16_t port);
    /// One request on a fresh connection to the master server.
    Received askMaster(const Writer& request);
    TestClient loginGuest(const std::string& device);
    TestClient loginAccount(const std::string& login, const std::string& password);
    int registerAccount(const std::string& device, const std::string& login, const std::string& password);

    static Writer masterLoginRequest(const std::string& login, const std::string& password,
                                     const std::string& device);
    static Writer gameLoginRequest(const std::string& login, const std::string& sessionKey,
                                   const std::string& device);

    int64_t coinsOf(PlayerId id) { return server->account(id).coins; }
    void setCoins(PlayerId id, int64_t coins);

    std::atomic<int64_t> nowMicros = kStartSeconds * 1'000'000;
    Options options;
    std::unique_ptr<LocalServer> server;

private:
    TestClient logIn(const std::string& login, const std::string& password, const std::string& device);

    std::string folder_;
};

}  // namespace server
