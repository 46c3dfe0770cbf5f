#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Tells whether a `Referable` is still there, without keeping it.
using Lifetime = std::weak_ptr<const void>;

/// Base of whatever a `Ref`, a routine or a tween may outlive: objects, components, and services with routines.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() = default;

    Lifetime GetLifetime() const { return _life; }

protected:
    /// Makes every reference read as empty ahead of the destructor.
    void Expire() { _life.reset(); }

private:
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

namespace detail {
[[noreturn]] void ThrowEmptyRef();
}

/// A pointer that reads as null once its target is destroyed. `T` may be any interface of a `Referable`.
/// Going through an empty one throws `std::logic_error`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _lifetime(target ? LifetimeOf(*target) : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return _lifetime.expired() ? nullptr : _target; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (_lifetime.expired())
            detail::ThrowEmptyRef();
        return *_target;
    }

private:
    static Lifetime LifetimeOf(T& target) {
        if constexpr (std::is_base_of_v<Referable, T>)
            return static_cast<const Referable&>(target).GetLifetime();
        else
            return dynamic_cast<const Referable&>(target).GetLifetime();
    }

    T* _target = nullptr;
    Lifetime _lifetime;
};

} // namespace engine
