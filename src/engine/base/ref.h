#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Engine {

/// Thrown by following an empty `Ref`, or one whose target is gone.
class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// "Game::Player" for typeid(Game::Player).
std::string TypeName(const std::type_info& type);

namespace Detail {

/// Names one tracked thing: it lives as long as its slot still holds its serial number.
struct Lifeline {
    bool IsAlive() const { return serials[Slot] == Serial; }

    std::uint32_t Slot = 0;  ///< Slot 0 matches no serial.
    std::uint32_t Serial = 0;

    static std::uint32_t* serials;
};

[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType, bool wasSet);

}  // namespace Detail

/// Base of whatever a `Ref` can point at or an `Event` listener can belong to. Main thread only.
class Tracked {
public:
    Tracked();
    /// A copy is a new thing: references to the original do not follow it.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// Unique in the process, and growing in order of creation.
    std::uint32_t Id() const { return lifeline.Serial; }
    /// How log lines name this.
    virtual std::string Describe() const;
    /// How many tracked things there are now: objects, components, assets and more.
    static std::size_t LiveCount();

private:
    template <class>
    friend class Ref;

    Detail::Lifeline lifeline;
};

/// A weak handle that tests false once its target is destroyed, and throws if it is followed then.
/// T may be incomplete where the Ref is only stored, and may be an interface of a tracked class.
/// Refs sort in their targets' order of creation, so a std::map keyed by them iterates the same in every run.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target) {
        if (target) lifeline = AsTracked(*target).lifeline;
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), lifeline(other.lifeline) {}

    /// Null when empty or dead. Not to be kept.
    T* Get() const { return lifeline.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return lifeline.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifeline.IsAlive()) Detail::ThrowDeadReference(typeid(T*), lifeline.Serial != 0);
        return target;
    }

    /// The target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// The target's `Id()`, also after its death; 0 when empty.
    std::uint32_t Id() const { return lifeline.Serial; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Id() == other.Id();
    }
    bool operator==(const T* other) const { return Get() == other; }
    std::strong_ordering operator<=>(const Ref& other) const { return Id() <=> other.Id(); }

private:
    template <class>
    friend class Ref;

    static const Tracked& AsTracked(const T& target) { return dynamic_cast<const Tracked&>(target); }

    T* target = nullptr;
    Detail::Lifeline lifeline;
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept { return ref.Id(); }
};
