#pragma once

#include "engine/scene/scenes.h"
#include "game/game.h"

namespace Game {

/// What `Instance()` does while no instance is known.
enum class Lookup {
    Registered,  ///< Nothing: the component registers itself, usually in `OnCreate`.
    Search,      ///< Searches the loaded scenes, so it works before the component is created.
};

/// Gives a manager its static `Instance()`. The instance is forgotten when it is destroyed.
/// A manager that its callers cannot do without declares what `Instance()` throws in its absence:
///
///     class Harbor : public Component, public Singleton<Harbor, Lookup::Search> {
///     public:
///         static constexpr auto kMissing = "Harbor is not initialized";
template <class T, Lookup lookup = Lookup::Registered>
class Singleton {
public:
    /// Empty when there is none, unless `T::kMissing` makes that a failure.
    static Ref<T> Instance() {
        const Ref<T> found = InstanceIfAny();
        if constexpr (requires { T::kMissing; }) {
            if (!found) throw std::runtime_error(T::kMissing);
        }
        return found;
    }

    /// Never throws.
    static Ref<T> InstanceIfAny() {
        if constexpr (lookup == Lookup::Search) {
            if (!instance) instance = Scenes::Find<T>();
        }
        return instance;
    }

protected:
    /// The first to ask becomes the instance; false for the others.
    bool RegisterInstance() {
        if (!instance) ReplaceInstance();
        return IsInstance();
    }

    /// The last to ask becomes the instance.
    void ReplaceInstance() { instance = Self(); }

    /// The first to ask becomes the instance and survives scene loads. The others lose their object and get false.
    bool RegisterForWholeRun() {
        if (!RegisterInstance()) {
            Self()->Host().Destroy();
            return false;
        }
        Self()->Host().MakePersistent();
        return true;
    }

    bool IsInstance() const { return instance.Get() == static_cast<const T*>(this); }

private:
    T* Self() { return static_cast<T*>(this); }

    static inline Ref<T> instance;
};

}  // namespace Game
