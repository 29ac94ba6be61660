#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace varnock {

/// Base of everything that a `Ref` can point at or that can own tweens and subscriptions. Main thread only.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    bool IsDestroyed() const;

protected:
    /// From now on every `Ref` to this reads as empty.
    void MarkDestroyed();

private:
    friend class RefBase;
    std::uint32_t slot_;
};

class RefBase {
public:
    /// False when never set, and from the moment the target is destroyed.
    explicit operator bool() const;
    bool operator==(const RefBase&) const = default;

protected:
    RefBase() = default;
    explicit RefBase(const Entity* target);
    /// Throws unless the target's memory is still there.
    void Check() const;

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// A weak, checked handle. T may be incomplete where the handle is only stored.
///
/// `->` and `*` keep working on a destroyed target until the end of the frame, so a callback that destroys
/// its own screen can finish. After that, and on an empty handle, they throw; the engine logs it and ends
/// the one callback.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target), target_(target) {}
    template <std::derived_from<Entity> U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null once the target is destroyed. The pointer must not outlive the call.
    T* Get() const { return *this ? target_ : nullptr; }
    T* operator->() const {
        Check();
        return target_;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a derived class, or empty.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Identity: two handles of one target stay equal after it is gone.
    bool operator==(const Ref& other) const { return RefBase::operator==(other); }

private:
    T* target_ = nullptr;
};

template <std::derived_from<Entity> T>
Ref(T&) -> Ref<T>;

}  // namespace varnock
