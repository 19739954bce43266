/*
 * Converts scalar JSON into C++ booleans, numbers and strings, with text accepted where it spells
 * a value of the wanted type. Narrow types read through wider ones: int through std::int64_t,
 * which itself falls back on double for JSON that is neither an integer nor text, and float
 * through double. Text that does not parse and integers out of range end in a SerialError that
 * quotes the JSON.
 */
#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/serial/type_for.h"

namespace Engine::Serial::Detail {
namespace {

/// The first double beyond a 64-bit integer.
constexpr double kIntegerLimit = 0x1p63;

[[noreturn]] void ThrowMisfit(const Json& json, std::string_view wanted) {
    throw SerialError(fmt::format("{} is not {}", json.ToText(), wanted));
}

// The whole text must be the number, since `from_chars` stops quietly at the first character it
// cannot use. As an integer, "12" gives 12 but "12.0" and " 12" are refused.
template <class Number>
Number ParseNumber(const Json& json) {
    const std::string& text = json.AsText();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) ThrowMisfit(json, "a value of the type asked for");
    return number;
}

}  // namespace

void ReadScalar(const Json& json, bool& value) {
    if (json.IsText()) {
        const std::string& text = json.AsText();
        value = text == "true" || text == "True";
        if (!value && text != "false" && text != "False") ThrowMisfit(json, "true or false");
    } else {
        value = json.IsNumber() ? json.AsNumber() != 0 : json.AsBool();
    }
}

void ReadScalar(const Json& json, std::int64_t& value) {
    if (json.IsInteger()) {
        value = json.AsInteger();
    } else if (json.IsText()) {
        value = ParseNumber<std::int64_t>(json);
    } else {
        double number = 0;
        ReadScalar(json, number);
        // Written as a negation so that NaN, which fails any comparison, is refused too. 12.0
        // passes and gives 12.
        if (!(std::abs(number) < kIntegerLimit)) ThrowMisfit(json, "a 64-bit integer");
        value = std::llrint(number);
    }
}

void ReadScalar(const Json& json, int& value) {
    std::int64_t wide = 0;
    ReadScalar(json, wide);
    // 3000000000 gets through the 64-bit read and is only stopped here.
    if (!std::in_range<int>(wide)) ThrowMisfit(json, "a 32-bit integer");
    value = static_cast<int>(wide);
}

void ReadScalar(const Json& json, double& value) {
    if (json.IsBool()) {
        value = json.AsBool() ? 1 : 0;
    } else {
        value = json.IsText() ? ParseNumber<double>(json) : json.AsNumber();
    }
}

void ReadScalar(const Json& json, float& value) {
    double wide = 0;
    ReadScalar(json, wide);
    value = static_cast<float>(wide);
}

void ReadScalar(const Json& json, std::string& value) {
    if (json.IsNull()) {
        value.clear();
    } else {
        value = json.IsNumber() || json.IsBool() ? json.ToText() : json.AsText();
    }
}

}  // namespace Engine::Serial::Detail
