#pragma once

#include <functional>
#include <memory>

namespace Engine {

namespace Detail {
void ResetAtEndOfRun(std::function<void()> reset);
void ResetPerRunValues();
void RunRegistrations();
}  // namespace Detail

/// A static that lasts for one run of the application: made on first use, dropped when the application ends.
/// A static `Ref` needs none of this, since its target dies with the run.
///
///     inline PerRun<Flags> flags;   flags->loadTutorial = true;
template <class T>
class PerRun {
public:
    T& operator*() {
        if (!value) {
            // Made with a plain `new`: a struct nested in a class, with defaults of its own, is default-constructible
            // only once that class is complete, and some compilers would take the answer of an earlier asking.
            value = std::make_unique<T>();
            Detail::ResetAtEndOfRun([this] { value.reset(); });
        }
        return *value;
    }
    T* operator->() { return &**this; }

private:
    std::unique_ptr<T> value;
};

/// Declared at namespace scope, runs its function whenever an application begins. That is how a file adds its
/// templates, scenes or stored types without anyone keeping a list of files.
///
///     const Registration kBoats([] { for (auto& style : kBoatStyles) BoatTemplate(style); });
struct Registration {
    explicit Registration(void (*define)());
};

}  // namespace Engine
