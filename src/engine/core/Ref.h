#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Base of everything that is shared by reference count. Main thread only.
///
/// An object that loses its last `Ref` stays valid until the end of the frame, so a callback may drop
/// its own node, or a list may drop a record, while plain pointers to it are still on the stack.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

private:
    template <class T>
    friend class Ref;
    friend void collectGarbage();

    void retain() const { ++references_; }
    void release() const;

    mutable int references_ = 0;
    mutable bool doomed_ = false;
};

/// Destroys the objects that nobody refers to any more. The frame loop calls it after every frame.
void collectGarbage();

/// An owning pointer to an `Object`. It converts to and from the plain pointer, which is the non-owning form.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_) base()->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) base()->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    const Object* base() const { return object_; }

    T* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

}  // namespace engine
