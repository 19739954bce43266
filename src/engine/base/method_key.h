#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Engine {

/// Tells member functions of one object apart, whatever their signatures.
class MethodKey {
public:
    /// Matches no member function.
    MethodKey() = default;

    template <class Method>
    requires std::is_member_function_pointer_v<Method> MethodKey(Method method) {
        static_assert(sizeof method <= sizeof bits);
        std::memcpy(bits.data(), &method, sizeof method);
    }

    bool operator==(const MethodKey&) const = default;

private:
    std::array<std::uintptr_t, 2> bits{};
};

}  // namespace Engine
