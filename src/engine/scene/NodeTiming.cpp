// A node's actions and timers. Both lists are copied before they are stepped, and an entry that is
// stopped meanwhile is flagged, because any callback may start or stop any of them.

#include <algorithm>
#include <array>

#include "engine/scene/Node.h"

namespace engine {
namespace {

template <class Entry, class Predicate>
void stopWhere(std::vector<std::shared_ptr<Entry>>& entries, Predicate matches) {
    std::erase_if(entries, [&](const std::shared_ptr<Entry>& entry) {
        if (matches(*entry)) entry->stopped = true;
        return entry->stopped;
    });
}

/// Steps each of `entries` as they are now, each kept alive while it runs. Most nodes have one or two, and
/// are stepped in every frame: those are copied without taking memory.
template <class Entry, class Step>
void stepEach(const std::vector<std::shared_ptr<Entry>>& entries, Step step) {
    constexpr size_t kCopiedInPlace = 4;
    if (entries.size() > kCopiedInPlace) {
        for (const std::shared_ptr<Entry>& entry : std::vector(entries)) step(entry);
        return;
    }
    std::array<std::shared_ptr<Entry>, kCopiedInPlace> copy;
    const auto end = std::ranges::copy(entries, copy.begin()).out;
    for (auto entry = copy.begin(); entry != end; ++entry) step(*entry);
}

}  // namespace

struct Node::RunningAction {
    Action action;
    int tag;
    ActionRun run;  // made on the first step, from the node as it is then
    bool stopped = false;
};

struct Node::Timer {
    std::string name;
    std::function<void(float)> callback;
    float interval;
    bool repeats;
    double untilDue;
    float sinceLastCall = 0;
    bool stopped = false;
};

void Node::runAction(const Action& action, int tag) {
    if (actions_.empty()) noteBusyChange();
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{action, tag}));
}

void Node::stopAction(int tag) {
    stopWhere(actions_, [tag](const RunningAction& action) { return action.tag == tag; });
}

void Node::stopAllActions() {
    stopWhere(actions_, [](const RunningAction&) { return true; });
}

bool Node::hasActions() const {
    return !actions_.empty();
}

void Node::stepActions(float seconds) {
    stepEach(actions_, [&](const std::shared_ptr<RunningAction>& running) {
        if (running->stopped) return;
        if (!running->run) running->run = running->action.start(*this);
        ActionStep step{seconds, running->stopped};
        if (running->run(step)) std::erase(actions_, running);
    });
}

void Node::schedule(std::string_view name, float interval, std::function<void(float)> callback) {
    if (isScheduled(name)) return;
    if (timers_.empty()) noteBusyChange();
    timers_.push_back(
        std::make_shared<Timer>(Timer{std::string(name), std::move(callback), interval, true, interval}));
}

void Node::scheduleOnce(std::string_view name, float delay, std::function<void()> callback) {
    if (isScheduled(name)) return;
    schedule(name, delay, [callback = std::move(callback)](float) { callback(); });
    timers_.back()->repeats = false;
}

void Node::unschedule(std::string_view name) {
    stopWhere(timers_, [name](const Timer& timer) { return timer.name == name; });
}

void Node::unscheduleAll() {
    stopWhere(timers_, [](const Timer&) { return true; });
}

bool Node::isScheduled(std::string_view name) const {
    return std::ranges::any_of(timers_, [name](const auto& timer) { return timer->name == name; });
}

void Node::stepTimers(float seconds) {
    stepEach(timers_, [&](const std::shared_ptr<Timer>& timer) {
        timer->sinceLastCall += seconds;
        timer->untilDue -= seconds;
        if (timer->stopped || timer->untilDue > kTimeTolerance) return;

        // Lateness is made up for in the next interval, but missed calls are not.
        timer->untilDue = std::max(0.0, timer->untilDue + timer->interval);
        if (!timer->repeats) std::erase(timers_, timer);
        timer->callback(std::exchange(timer->sinceLastCall, 0));
    });
}

}  // namespace engine
