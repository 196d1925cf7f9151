#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

// Never destroyed: static objects may still drop their references while the program exits.
std::vector<const Object*>& doomedObjects() {
    static auto* objects = new std::vector<const Object*>;
    return *objects;
}

}  // namespace

void Object::release() const {
    if (--references_ > 0 || doomed_) return;
    doomed_ = true;
    doomedObjects().push_back(this);
}

void collectGarbage() {
    // A destructor dooms what its object owned, hence the rounds.
    while (!doomedObjects().empty()) {
        for (const Object* object : std::exchange(doomedObjects(), {})) {
            if (object->references_ == 0) {
                delete object;
            } else {
                object->doomed_ = false;
            }
        }
    }
}

}  // namespace engine
