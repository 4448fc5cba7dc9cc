#pragma once

#include <utility>

namespace VSTGUI {

/// An object that lives until its last reference is forgotten. A new one, a copy included, holds
/// its creator's reference. [UI thread, like the whole kit]
class ReferenceCounted {
public:
    ReferenceCounted() = default;
    ReferenceCounted(const ReferenceCounted& /*other*/) {}
    ReferenceCounted& operator=(const ReferenceCounted&) = delete;
    virtual ~ReferenceCounted() = default;

    void remember() { ++references; }
    void forget() {
        if (--references == 0)
            delete this;
    }
    int referenceCount() const { return references; }

private:
    int references = 1;
};

/// Holds one reference. Made from a plain pointer, it takes a reference of its own.
template <class Object>
class Ref {
public:
    Ref() = default;
    Ref(Object* object) : object(object) {
        if (object)
            object->remember();
    }
    Ref(const Ref& other) : Ref(other.object) {}
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    template <class Derived>
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    ~Ref() {
        if (object)
            object->forget();
    }

    Object* get() const { return object; }
    Object* operator->() const { return object; }
    operator Object*() const { return object; }

private:
    template <class Made, class... Arguments>
    friend Ref<Made> makeRef(Arguments&&... arguments);

    Object* object = nullptr;
};

/// Creates an object; the result holds the creator's reference.
template <class Made, class... Arguments>
Ref<Made> makeRef(Arguments&&... arguments) {
    Ref<Made> result;
    result.object = new Made(std::forward<Arguments>(arguments)...);
    return result;
}

} // namespace VSTGUI
