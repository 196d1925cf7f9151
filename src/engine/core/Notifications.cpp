/*
 * Keeps each registration in two lists, its owner's and a global one in order of registration.
 * Posting reads the global list, while adding and removing change both. The pointers are shared,
 * so a post under way can still hold a registration that has been removed.
 */
#include "engine/core/Notifications.h"

#include <algorithm>

namespace engine {

struct Observers::Registration {
    int name;
    Callback callback;
    bool active = true;
};

namespace {

using Registrations = std::vector<std::shared_ptr<Observers::Registration>>;

// Never destroyed: static objects may still unregister while the program exits.
Registrations& everyone() {
    static auto* registrations = new Registrations;
    return *registrations;
}

}  // namespace

void postNotification(int name, const Value& payload) {
    // A copy, because a callback may add or remove observers and so change the global list during
    // the walk.
    Registrations audience;
    for (const auto& registration : everyone()) {
        if (registration->name == name) audience.push_back(registration);
    }
    for (const auto& registration : audience) {
        if (registration->active) registration->callback(payload);
    }
}

size_t observerCount() {
    return everyone().size();
}

void Observers::add(int name, Callback callback) {
    if (std::ranges::any_of(registrations_, [name](const auto& known) { return known->name == name; }))
        return;
    registrations_.push_back(std::make_shared<Registration>(Registration{name, std::move(callback)}));
    everyone().push_back(registrations_.back());
}

void Observers::remove(int name) {
    std::erase_if(registrations_, [name](const auto& registration) {
        if (registration->name != name) return false;
        // A post under way may have this registration in its copy, and skips it by this flag.
        registration->active = false;
        std::erase(everyone(), registration);
        return true;
    });
}

void Observers::clear() {
    while (!registrations_.empty()) remove(registrations_.back()->name);
}

}  // namespace engine
