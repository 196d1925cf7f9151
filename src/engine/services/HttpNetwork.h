#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/services/Http.h"

namespace engine::http {

/// The transport that really goes to the network: one thread that drives all transfers side by side.
class Network {
public:
    Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;
    /// Abandons the transfers that are under way, without a reply.
    ~Network();

    /// Copies what it needs: the request's target and callbacks never leave the calling thread.
    void start(const Request& request, ReplyChannel channel);

private:
    class Transfer;

    void run();
    void wake() const;
    std::vector<std::unique_ptr<Transfer>> takeWaiting();

    int wakeUpDescriptor_;
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> waiting_;
    std::thread thread_;
};

}  // namespace engine::http
