#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/ordered_map.h"

namespace Engine {

/// Text that is not JSON.
class JsonParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// JSON, or a value, that is not of the kind asked for.
class SerialError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Parsing, printing, copying and destroying cope with any depth of nesting.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = OrderedMap<std::string, Json>;

    Json() = default;
    Json(std::same_as<bool> auto flag) : value(flag) {}
    Json(int number) : value(std::int64_t{number}) {}
    Json(std::int64_t number) : value(number) {}
    /// Prints with the fewest digits that give this float back.
    Json(float number);
    Json(double number) : value(number) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(Array elements);
    Json(Members members);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Throws `JsonParseError`, also for empty text.
    static Json Parse(std::string_view text);
    /// Compact, and the same in every locale. Numbers that JSON lacks become "NaN", "Infinity" and "-Infinity".
    std::string ToText() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsText() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    // Each throws `SerialError` for a value of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// Null unless this is an object with such a member.
    const Json* Find(std::string_view name) const;
    /// Throws `SerialError` when the member is missing.
    const Json& At(std::string_view name) const;

private:
    template <class T>
    const T& Expect(std::string_view kind) const;
    void MoveChildrenTo(Array& pile);

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value;
};

}  // namespace Engine
