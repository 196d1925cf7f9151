/*
 * Runs a program without a shell and collects its standard output through a pipe. `spawn` starts
 * it, then `await` alternates between looking at the child and emptying the pipe. The caller's
 * thread is blocked until the child has ended.
 */
#include "platform/desktop/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace jinhua {
namespace {

constexpr int kPollMilliseconds = 20;
// Tested before a read, so the last chunk may carry the output up to 4095 bytes past 65536.
constexpr size_t kMaxOutputBytes = 64 << 10;

std::optional<pid_t> spawn(Command& command, int output) {
    std::vector<char*> arguments;
    // The pointers lead into the strings of `command`, which must stay unchanged until the spawn.
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy on standard output survives the exec, although the pipe itself is close-on-exec.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    // The child must not hold the game's connections open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(child) : std::nullopt;
}

void readWaiting(int pipe, std::string& output) {
    char chunk[4096];
    pollfd readable{.fd = pipe, .events = POLLIN};
    // A timeout of 0 makes `poll` return at once, so `read` is not called on an empty open pipe.
    while (output.size() < kMaxOutputBytes && poll(&readable, 1, 0) > 0) {
        const ssize_t count = read(pipe, chunk, sizeof chunk);
        if (count <= 0) return;
        output.append(chunk, count);
    }
}

/// Watches the child rather than the pipe, which a grandchild may keep open for longer.
ProcessOutcome await(pid_t child, int pipe, const std::stop_token& stop) {
    ProcessOutcome outcome;
    int status = 0;
    pid_t ended = 0;
    while (ended == 0) {
        poll(nullptr, 0, kPollMilliseconds);
        // The child has not been reaped yet, so its pid cannot belong to another process.
        if (stop.stop_requested()) kill(child, SIGKILL);
        // Gives 0 while the child runs, its pid once it has ended and -1 on an error; the last two
        // end the loop.
        ended = waitpid(child, &status, WNOHANG);
        // Comes after `waitpid`, so the final pass still picks up what the child wrote just before
        // it ended.
        readWaiting(pipe, outcome.output);
    }
    if (ended == child && WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
    return outcome;
}

}  // namespace

std::optional<ProcessOutcome> runProcess(Command command, const std::stop_token& stop) {
    int ends[2];
    if (command.empty() || pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    const std::optional<pid_t> child = spawn(command, ends[1]);
    // The parent's copy must go, or the read end would not see the end of the output.
    close(ends[1]);
    std::optional<ProcessOutcome> outcome;
    if (child) outcome = await(*child, ends[0], stop);
    close(ends[0]);
    return outcome;
}

}  // namespace jinhua
