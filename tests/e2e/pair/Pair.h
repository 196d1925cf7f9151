#pragma once

#include <sys/types.h>

#include "Channel.h"
#include "Client.h"

namespace jinhua::test {

/// With this argument the program is the second client, and its standard input is the channel.
inline constexpr const char* kSecondClientArgument = "--second-client";

/// Two real clients on one local server. A process holds only one client, so the second is a child process.
/// Only one of the two runs at a time, and a frame of either is a frame of both.
class Pair : public Client {
public:
    /// A test's handle on either client.
    struct Player {
        std::function<std::string(Order, const std::string&)> obey;
        int64_t id = 0;

        std::string ask(Order order, const std::string& argument = "") const { return obey(order, argument); }
        testing::AssertionResult sees(const std::string& part) const;
    };

protected:
    void SetUp() override;
    void TearDown() override;
    void beforeFrame() override;

    /// Makes a guest account, lets `prepare` change it, and logs in with it.
    void join(Player& player, const std::function<void(server::Account&)>& prepare);
    /// Gives the order, and leaves time for the replies and for a panel to open.
    void play(const Player& player, Order order, const std::string& argument);
    void touch(const Player& player, const std::string& picture) { play(player, Order::TapPicture, picture); }
    void touch(const Player& player, int tableTag) { play(player, Order::TapPart, std::to_string(tableTag)); }

    Player he;   ///< in this process
    Player she;  ///< in the child

private:
    /// Sends the message, and serves the child until it is done with it.
    std::string call(const Channel::Message& message);

    std::optional<Channel> channel_;
    pid_t child_ = 0;
    bool childIsWaiting_ = false;
};

}  // namespace jinhua::test
