#pragma once

#include <deque>
#include <map>

#include "e2e/monkey/Dice.h"
#include "net/SocketResponse.h"

namespace jinhua::test {

/// Stands between the client's queue and its decoder, and delays, repeats and corrupts what passes.
class BadLink {
public:
    explicit BadLink(uint32_t seed) : dice_(seed) {}

    /// Takes over the link of an application that has just been launched.
    void attach();
    /// Once a frame: lets the held messages that are due arrive.
    void step();
    /// Delivers the last message of some kind once more, out of its time and perhaps damaged.
    void echo();

    /// One message in this many is meddled with; none with 0.
    int faultEvery = 0;
    int faults() const { return faults_; }
    /// The codes of the last messages, for the report of a failure: > sent, < received, ! meddled with.
    std::string lastTraffic() const;

private:
    bool pass(SocketResponse& message);
    void note(char mark, int code);
    void corrupt(std::string& bytes);

    Dice dice_;
    int64_t frame_ = 0;
    std::multimap<int64_t, SocketResponse> held_;
    std::map<int, SocketResponse> lastByCode_;
    int faults_ = 0;
    std::deque<std::string> traffic_;
};

}  // namespace jinhua::test
