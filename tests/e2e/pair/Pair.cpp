/*
 * Starts the same program again as a second client and keeps the two in step over a socket pair.
 * An order to the child blocks in `call`, which meanwhile runs a frame here for each one the child
 * announces; a frame that starts here first makes the child run one. Once the link breaks, the
 * channel is dropped, and further calls answer with an empty text at once.
 */
#include "Pair.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <sstream>

namespace jinhua::test {

using Kind = Channel::Kind;

testing::AssertionResult Pair::Player::sees(const std::string& part) const {
    const std::string shown = ask(Order::Texts);
    return testing::AssertionResult(shown.find(part) != std::string::npos) << "shown: " << shown;
}

void Pair::SetUp() {
    he.obey = [this](Order order, const std::string& argument) { return obey(order, argument); };
    she.obey = [this](Order order, const std::string& argument) {
        return call({Kind::Order, static_cast<int>(order), argument});
    };

    std::array<int, 2> ends{};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()), 0);
    channel_.emplace(ends[0]);

    std::string program = "/proc/self/exe";
    std::string argument = kSecondClientArgument;
    const std::array<char*, 3> arguments = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate on standard input stays open through the exec, while both original ends close
    // by their close-on-exec flag.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    const int error = posix_spawn(&child_, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, the child's death would not end the stream, and `receive` would
    // sit out its whole timeout.
    close(ends[1]);
    ASSERT_EQ(error, 0);

    const server::Ports ports = server().ports();
    she.ask(Order::UseServer, engine::format("%d %d %d", ports.master, ports.web, ports.photo));
}

void Pair::TearDown() {
    if (child_ == 0) return;
    if (!channel_) kill(child_, SIGKILL);  // it has stopped answering
    // Closing this end must come before `waitpid`, as it is what tells the child that no more
    // orders follow.
    channel_.reset();
    int status = 0;
    waitpid(child_, &status, 0);
    EXPECT_EQ(status, 0) << "the second client did not end well";
}

void Pair::beforeFrame() {
    // While the child waits for a frame from here, it must not be asked for one in turn, or each
    // frame would call for another without end.
    if (!childIsWaiting_) call({Kind::Frame});
    Client::beforeFrame();
}

std::string Pair::call(const Channel::Message& message) {
    if (!channel_) return "";
    channel_->send(message);
    // The child may send frames and failures in any number before the `Done` that carries the
    // answer; a failure is recorded here, and the wait goes on.
    while (const std::optional<Channel::Message> reply = channel_->receive()) {
        if (reply->kind == Kind::Done) return reply->text;
        if (reply->kind == Kind::Failure) {
            ADD_FAILURE() << "in the second client: " << reply->text;
            continue;
        }
        childIsWaiting_ = true;
        frame();
        childIsWaiting_ = false;
        channel_->send({Kind::Done});
    }
    ADD_FAILURE() << "the second client has gone";
    channel_.reset();
    return "";
}

void Pair::join(Player& player, const std::function<void(server::Account&)>& prepare) {
    // The first login makes the account and yields its id. The change is then made on the server,
    // and the second login brings it to the client.
    std::istringstream(player.ask(Order::LogIn)) >> player.id;
    server().editAccount(player.id, prepare);
    player.ask(Order::LogIn);
}

void Pair::play(const Player& player, Order order, const std::string& argument) {
    player.ask(order, argument);
    // The wait runs frames here, and through `beforeFrame` in the child too, whichever player got
    // the order.
    wait(0.5f);
}

}  // namespace jinhua::test
