/*
 * Pairs a raw pointer with a weak life token; all access goes through get(), which yields null
 * once the token expires, and the reference never keeps its target alive.
 */
#pragma once
#include "engine/core/Object.h"

#include <type_traits>

// A reference to an object or component that reads as none once its target has been freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) token_ = static_cast<const Object*>(target)->lifeToken();
    }
    // Copies through get(), so a dead reference converts to an empty one without touching the
    // freed target.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return target_ && !token_.expired() ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> token_;
};
