#include "engine/serial/type_for.h"

namespace Engine::Serial {

Any& Any::operator=(Any&& other) noexcept {
    // What this held goes through the destructor, which does not recurse.
    Any old(std::move(*this));
    type = std::exchange(other.type, nullptr);
    held = std::move(other.held);
    return *this;
}

Any::~Any() {
    if (!OwnsNested()) return;
    std::vector<Any> pile;
    MoveNestedTo(pile);
    while (!pile.empty()) {
        Any last = std::move(pile.back());
        pile.pop_back();
        last.MoveNestedTo(pile);
    }
}

bool Any::OwnsNested() const {
    // A holder that is not the last one only lets go, which ends nothing.
    return held && held.use_count() == 1 && (type == &Detail::TypeOf<AnyList>() || type == &Detail::TypeOf<AnyMap>());
}

void Any::MoveNestedTo(std::vector<Any>& pile) {
    if (!OwnsNested()) return;
    const auto move = [&pile](Any& element) {
        if (element.OwnsNested()) pile.push_back(std::move(element));
    };
    if (type == &Detail::TypeOf<AnyList>()) {
        for (Any& element : *static_cast<AnyList*>(held.get())) move(element);
    } else {
        for (auto& [key, element] : *static_cast<AnyMap*>(held.get())) move(element);
    }
}

}  // namespace Engine::Serial
