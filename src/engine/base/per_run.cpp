#include "engine/base/per_run.h"

#include <vector>

namespace Engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

std::vector<void (*)()>& Registrations() {
    static std::vector<void (*)()> registrations;
    return registrations;
}

}  // namespace

void Detail::ResetAtEndOfRun(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void Detail::ResetPerRunValues() {
    // A destructor may bring another value back to life, which then lands on the list again.
    while (!Resets().empty()) {
        const auto reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}

void Detail::RunRegistrations() {
    for (const auto define : Registrations()) define();
}

Registration::Registration(void (*define)()) { Registrations().push_back(define); }

}  // namespace Engine
