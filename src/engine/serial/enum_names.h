#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <string>
#include <string_view>

// For enumerations declared with BOOST_DESCRIBE_ENUM or BOOST_DEFINE_ENUM_CLASS.
namespace Engine {

namespace Detail {
template <class Enum, template <class...> class List, class... Described>
constexpr auto NamedValues(List<Described...>) {
    return std::array<std::pair<Enum, std::string_view>, sizeof...(Described)>{
        {{Described::value, Described::name}...}};
}
}  // namespace Detail

/// Pairs of value and name, in the order declared.
template <class Enum>
inline constexpr auto kEnumerators = Detail::NamedValues<Enum>(boost::describe::describe_enumerators<Enum>{});

/// A value without a name gives its number.
template <class Enum>
std::string EnumName(Enum value) {
    for (const auto& [candidate, name] : kEnumerators<Enum>) {
        if (candidate == value) return std::string(name);
    }
    return std::to_string(static_cast<long long>(value));
}

template <class Enum>
std::optional<Enum> EnumNamed(std::string_view name) {
    for (const auto& [value, candidate] : kEnumerators<Enum>) {
        if (candidate == name) return value;
    }
    return std::nullopt;
}

}  // namespace Engine
