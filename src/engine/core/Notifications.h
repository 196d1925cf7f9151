#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

/// Delivers `payload` at once to the observers of the numbered notification, oldest first. One that is
/// added meanwhile does not hear it; one that is dropped meanwhile does not either. Main thread only.
void postNotification(int name, const Value& payload = {});

/// How many observers are registered in all; for finding leaks.
size_t observerCount();

/// The notifications that one object listens to. Keep it as a member: it unregisters itself.
class Observers {
public:
    using Callback = std::function<void(const Value&)>;

    Observers() = default;
    Observers(const Observers&) = delete;
    Observers& operator=(const Observers&) = delete;
    ~Observers() { clear(); }

    /// Does nothing when this object observes `name` already.
    void add(int name, Callback callback);
    template <class T>
    void add(int name, T* target, void (T::*method)(const Value&)) {
        add(name, [target, method](const Value& payload) { (target->*method)(payload); });
    }
    void remove(int name);
    void clear();

    struct Registration;

private:
    std::vector<std::shared_ptr<Registration>> registrations_;
};

}  // namespace engine
