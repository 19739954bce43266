#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The hashed name of an animator's parameter or state. Text converts to it; keep a constant for frequent use.
struct AnimatorKey {
    constexpr AnimatorKey() = default;
    constexpr AnimatorKey(std::string_view name) : Hash(kOffsetBasis) {
        for (const char letter : name) Hash = (Hash ^ static_cast<unsigned char>(letter)) * kPrime;
    }
    constexpr AnimatorKey(const char* name) : AnimatorKey(std::string_view(name)) {}
    AnimatorKey(const std::string& name) : AnimatorKey(std::string_view(name)) {}

    bool operator==(const AnimatorKey&) const = default;

    std::uint32_t Hash = 0;

private:
    static constexpr std::uint32_t kOffsetBasis = 2166136261u;
    static constexpr std::uint32_t kPrime = 16777619u;
};

}  // namespace Engine
