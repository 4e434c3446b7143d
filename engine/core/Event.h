#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

// A multicast notification. Handlers run in the order they subscribed; a handler removed during a
// raise is not called later in it, and one added during a raise is first called by the next raise.
// A running handler is kept alive by the raise, so it may unsubscribe itself or subscribe others.
template <class... Args>
class Event {
public:
    // Identifies a handler for unsubscribe: the object and the member function.
    template <class T>
    void subscribe(T* object, void (T::*method)(Args...)) {
        add(keyOf(object, method), [object, method](Args... args) { (object->*method)(args...); });
    }
    template <class T>
    void unsubscribe(T* object, void (T::*method)(Args...)) {
        remove(keyOf(object, method));
    }
    // Free handlers are identified by a token the caller keeps (often `this`).
    void subscribe(const void* token, std::function<void(Args...)> handler) { add(keyOf(token), std::move(handler)); }
    void unsubscribe(const void* token) { remove(keyOf(token)); }

    void raise(Args... args) {
        ++raising_;
        const size_t count = handlers_.size();
        for (size_t i = 0; i < count; ++i) {
            if (handlers_[i].removed) continue;
            const std::shared_ptr<const Function> running = handlers_[i].fn;
            (*running)(args...);
        }
        if (--raising_ == 0) compact();
    }
    void operator()(Args... args) { raise(args...); }

    bool hasSubscribers() const {
        for (const auto& h : handlers_)
            if (!h.removed) return true;
        return false;
    }
    void clear() {
        for (auto& h : handlers_) h.removed = true;
        if (raising_ == 0) compact();
    }

private:
    using Key = std::array<unsigned char, sizeof(void*) + 2 * sizeof(void*)>;
    using Function = std::function<void(Args...)>;
    struct Handler {
        Key key;
        std::shared_ptr<const Function> fn;
        bool removed = false;
    };

    template <class T, class M>
    static Key keyOf(T* object, M method) {
        static_assert(sizeof(M) <= 2 * sizeof(void*));
        Key key{};
        const void* p = object;
        std::memcpy(key.data(), &p, sizeof(p));
        std::memcpy(key.data() + sizeof(p), &method, sizeof(method));
        return key;
    }
    static Key keyOf(const void* token) {
        Key key{};
        std::memcpy(key.data(), &token, sizeof(token));
        return key;
    }

    void add(const Key& key, Function fn) {
        handlers_.push_back({key, std::make_shared<const Function>(std::move(fn))});
    }

    // Removes the most recent subscription with this identity, as a multicast delegate does.
    void remove(const Key& key) {
        for (size_t i = handlers_.size(); i-- > 0;) {
            if (!handlers_[i].removed && handlers_[i].key == key) {
                handlers_[i].removed = true;
                break;
            }
        }
        if (raising_ == 0) compact();
    }
    void compact() {
        std::erase_if(handlers_, [](const Handler& h) { return h.removed; });
    }

    std::vector<Handler> handlers_;
    int raising_ = 0;
};
