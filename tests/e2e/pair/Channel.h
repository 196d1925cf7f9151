#pragma once

#include <optional>
#include <string>

namespace jinhua::test {

/// One end of the link between the two test processes. Both are the same program, so bytes need no order.
class Channel {
public:
    enum class Kind {
        Order,    ///< to the second client: `number` is an `Order`, and `text` its argument
        Frame,    ///< either way: the sender is about to run a frame, and waits until the receiver has
        Done,     ///< ends an order, with its answer, or a frame
        Failure,  ///< from the second client: a check of its own has failed
    };
    struct Message {
        Kind kind;
        int number = 0;
        std::string text = {};
    };

    /// Takes over a stream socket.
    explicit Channel(int socket);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    void send(const Message& message) const;
    /// Nothing once the other process has gone, or has been silent for minutes.
    std::optional<Message> receive() const;

private:
    int socket_;
};

}  // namespace jinhua::test
