/*
 * Moves bytes between non-blocking sockets and the `Connection` objects, and cuts the incoming
 * stream into messages. A step calls `receive`, which accepts, reads, delivers and destroys closed
 * peers, and then `flush`, which writes what the handlers queued. Between steps, `watch` registers
 * interest in the sockets and `wait` sleeps until one of them is ready. The asio handlers do no
 * reading or writing; they merely clear a flag and end the sleep, so the work itself stays in the
 * caller's step.
 */
#include "server/core/Network.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <list>

namespace server {
namespace {

using asio::ip::tcp;

/// A client that lets this much pile up has stopped reading.
constexpr size_t kMaxBacklog = 1 << 20;
/// One client's flood must not keep the others waiting.
constexpr int kMaxReadsPerStep = 16;

/// Whether a wait for a socket is outstanding; shared with its handler, which may outlive the socket.
using Watched = std::shared_ptr<bool>;

// Keeps at most one wait outstanding for each flag, however many steps pass before it completes.
// Otherwise every call of `watch` would add another handler for a quiet socket.
void watchOnce(auto& socket, asio::socket_base::wait_type type, const Watched& watched) {
    if (std::exchange(*watched, true)) return;
    socket.async_wait(type, [watched](const asio::error_code&) { *watched = false; });
}

struct Door {
    Service service;
    tcp::acceptor acceptor;
    Watched watched = std::make_shared<bool>();
};

struct Peer {
    tcp::socket socket;
    Connection connection;
    // Bytes read but not yet delivered, such as the first part of a message.
    std::string incoming;
    Watched readWatched = std::make_shared<bool>();
    Watched writeWatched = std::make_shared<bool>();

    void write() {
        asio::error_code error;
        std::string& outgoing = connection.outgoing;
        while (!outgoing.empty() && !error)
            outgoing.erase(0, socket.write_some(asio::buffer(outgoing), error));
        // A full socket buffer is no failure: the rest stays in `outgoing` for a later `flush`.
        // The backlog is measured after writing, so a large reply that the socket takes does not
        // count.
        if ((error && error != asio::error::would_block) || outgoing.size() > kMaxBacklog)
            connection.closing = true;
    }
};

}  // namespace

struct Network::Sockets {
    Listener listener;
    // Declared before the doors and peers so that it is destroyed after them, since their sockets
    // refer to it.
    asio::io_context context;
    std::list<Door> doors;
    // A list, because the world keeps pointers to the connections, and adding or erasing one peer
    // must not move the others.
    std::list<Peer> peers;

    void accept(Door& door) {
        for (;;) {
            asio::error_code error;
            tcp::socket socket = door.acceptor.accept(error);
            if (!error) socket.non_blocking(true, error);
            if (!error) socket.set_option(tcp::no_delay(true), error);
            // With nobody left waiting, `accept` reports `would_block`, which is the usual way out
            // of the loop.
            if (error) return;
            peers.push_back({std::move(socket), {.service = door.service}});
        }
    }

    bool read(Peer& peer) {
        bool delivered = false;
        for (int reads = 0; reads < kMaxReadsPerStep && !peer.connection.closing; ++reads) {
            char chunk[kMaxMessageSize];
            asio::error_code error;
            const size_t count = peer.socket.read_some(asio::buffer(chunk), error);
            if (error) {
                // The end of the stream arrives as an error too, so a client that hangs up is
                // closed here.
                peer.connection.closing = error != asio::error::would_block;
                break;
            }
            peer.incoming.append(chunk, count);
            delivered |= deliver(peer);
        }
        return delivered;
    }

    bool deliver(Peer& peer) const {
        // A view into `incoming`, which therefore must not change until the loop is over; the
        // delivered bytes are erased in one go afterwards. If 30 bytes hold a message of 20 and
        // half of another, 20 are erased and 10 wait for the next read.
        std::string_view rest = peer.incoming;
        while (rest.size() >= kHeadSize && !peer.connection.closing) {
            const size_t size = Reader(rest).declaredSize();
            // An incomplete message waits for more bytes, but one that declares more than the
            // maximum is not waited for and closes the connection below.
            if (size > rest.size() && size <= kMaxMessageSize) break;
            const Reader message(rest.substr(0, size));
            if (size > kMaxMessageSize || !message.crcMatches()) {
                peer.connection.closing = true;
                break;
            }
            listener.onMessage(peer.connection, message);
            rest.remove_prefix(size);
        }
        const size_t consumed = peer.incoming.size() - rest.size();
        peer.incoming.erase(0, consumed);
        return consumed > 0;
    }
};

Network::Network(Listener listener) : sockets_(std::make_unique<Sockets>()) {
    sockets_->listener = std::move(listener);
}

// Defined here because `Sockets` is an incomplete type in the header.
Network::~Network() = default;

std::optional<std::string> Network::listen(Service service, uint16_t& port) {
    tcp::acceptor acceptor(sockets_->context);
    asio::error_code error;
    acceptor.open(tcp::v4(), error);
    // Lets a restarted server bind its port again while old connections linger in the system.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind({asio::ip::address_v4::loopback(), port}, error);
    if (!error) acceptor.listen(tcp::acceptor::max_listen_connections, error);
    if (!error) acceptor.non_blocking(true, error);
    if (error) return "cannot listen on port " + std::to_string(port) + ": " + error.message();
    // Asks the socket, since binding to port 0 lets the system choose.
    port = acceptor.local_endpoint(error).port();
    sockets_->doors.push_back({service, std::move(acceptor)});
    return std::nullopt;
}

bool Network::receive() {
    for (Door& door : sockets_->doors) sockets_->accept(door);
    bool heard = false;
    for (auto peer = sockets_->peers.begin(); peer != sockets_->peers.end();) {
        heard |= sockets_->read(*peer);
        if (peer->connection.closing) {
            // Must come before the erasure: the listener still needs the connection to take its
            // player offline.
            sockets_->listener.onClosed(peer->connection);
            peer = sockets_->peers.erase(peer);
            heard = true;
        } else {
            ++peer;
        }
    }
    return heard;
}

void Network::flush() {
    for (Peer& peer : sockets_->peers) peer.write();
}

void Network::dropAll() {
    for (Peer& peer : sockets_->peers) peer.connection.closing = true;
}

void Network::watch() {
    for (Door& door : sockets_->doors) watchOnce(door.acceptor, tcp::socket::wait_read, door.watched);
    for (Peer& peer : sockets_->peers) {
        watchOnce(peer.socket, tcp::socket::wait_read, peer.readWatched);
        // An idle socket is nearly always writable, so waiting on it with nothing to write would
        // end every sleep at once.
        if (!peer.connection.outgoing.empty())
            watchOnce(peer.socket, tcp::socket::wait_write, peer.writeWatched);
        // Closing happens in `receive`, and no socket event may come to prompt it.
        if (peer.connection.closing) wake();
    }
}

void Network::wait(int64_t micros) {
    // A context that has stopped, for instance after running out of work, would return at once
    // from every later run.
    sockets_->context.restart();
    sockets_->context.run_one_for(std::chrono::microseconds(micros));
    // Runs the other handlers that are ready, so that their flags are clear before the next
    // `watch`.
    sockets_->context.poll();
}

void Network::wake() {
    // The empty handler gives `run_one_for` something to run. It stays queued if nobody is waiting
    // yet, so a wake just before `wait` is not lost.
    asio::post(sockets_->context, [] {});
}

}  // namespace server
