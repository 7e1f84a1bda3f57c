#pragma once
// Timers are keyed by (node, member function). A member-function pointer is kept
// as raw bytes plus a typed trampoline, so keys of any class compare and call
// without allocating.

#include <cstring>
#include <type_traits>

namespace engine {

class Node;

class TimerKey {
public:
    using Invoker = void (*)(Node& target, const TimerKey& key, float dt);

    template <class T>
    static TimerKey of(void (T::*fn)(float)) {
        static_assert(std::is_base_of_v<Node, T>, "timers call member functions of nodes");
        static_assert(sizeof(fn) <= kBytes, "member function pointer too large");
        TimerKey key;
        std::memcpy(key.bytes_, &fn, sizeof(fn));
        key.invoke_ = &trampoline<T>;
        return key;
    }

    void call(Node& target, float dt) const { invoke_(target, *this, dt); }

    friend bool operator==(const TimerKey& a, const TimerKey& b) {
        return a.invoke_ == b.invoke_ && std::memcmp(a.bytes_, b.bytes_, kBytes) == 0;
    }

private:
    static constexpr std::size_t kBytes = 16;

    template <class T>
    static void trampoline(Node& target, const TimerKey& key, float dt) {
        void (T::*fn)(float);
        std::memcpy(&fn, key.bytes_, sizeof(fn));
        (static_cast<T&>(target).*fn)(dt);
    }

    alignas(void*) unsigned char bytes_[kBytes] = {};
    Invoker invoke_ = nullptr;
};

}  // namespace engine
