#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace overcoat {

/// The readable name of a type, without namespaces.
std::string TypeName(const std::type_info& type);

/// Base of everything whose end a `Ref` notices.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { *_alive = false; }

    /// Reads false once this object is gone, and may outlive it.
    std::shared_ptr<const bool> Lifetime() const { return _alive; }

protected:
    /// Empties every reference ahead of the destructor.
    void Expire() { *_alive = false; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A reference that does not own its target. It reads as empty once a `Referable` target is
/// destroyed, also when seen through an interface, and throws when it is used while empty.
/// `T` may be incomplete wherever a `Ref<T>` is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target)
        : _target(target), _alive(LifetimeOf(target)) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null while empty.
    T* Get() const { return _alive && !*_alive ? nullptr : _target; }

    T& operator*() const {
        T* target = Get();
        if (target == nullptr) {
            ThrowEmptyRef(typeid(T*));
        }
        return *target;
    }

    T* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    static std::shared_ptr<const bool> LifetimeOf(U* target) {
        const Referable* referable = nullptr;
        if constexpr (std::is_base_of_v<Referable, U>) {
            referable = target;
        } else if constexpr (std::is_polymorphic_v<U>) {
            referable = dynamic_cast<const Referable*>(target);
        }
        return referable != nullptr ? referable->Lifetime() : nullptr;
    }

    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace overcoat
