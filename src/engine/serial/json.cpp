#include "engine/serial/json.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {
namespace {

/// The double with the same shortest digits: 0.1f becomes 0.1, not 0.10000000149.
double Widened(float number) {
    const std::string digits = fmt::to_string(number);
    double widened = number;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    return static_cast<float>(widened) == number ? widened : number;
}

}  // namespace

Json::Json(float number) : value(Widened(number)) {}
Json::Json(Array elements) : value(std::move(elements)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(Json&& other) noexcept = default;

Json::Json(const Json& other) {
    std::vector<std::pair<const Json*, Json*>> pending{{&other, this}};
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        if (from->IsArray()) {
            Array& copies = to->value.emplace<Array>();
            copies.reserve(from->AsArray().size());
            for (const Json& element : from->AsArray()) pending.emplace_back(&element, &copies.emplace_back());
        } else if (from->IsObject()) {
            Members& copies = to->value.emplace<Members>();
            copies.reserve(from->AsObject().size());
            for (const auto& [name, member] : from->AsObject()) pending.emplace_back(&member, &copies[name]);
        } else {
            to->value = from->value;
        }
    }
}

Json& Json::operator=(Json other) noexcept {
    value.swap(other.value);
    return *this;
}

Json::~Json() {
    if (!IsArray() && !IsObject()) return;
    Array pile;
    MoveChildrenTo(pile);
    while (!pile.empty()) {
        Json last = std::move(pile.back());
        pile.pop_back();
        last.MoveChildrenTo(pile);
    }
}

void Json::MoveChildrenTo(Array& pile) {
    const auto move = [&pile](Json& child) {
        if (child.IsArray() || child.IsObject()) pile.push_back(std::move(child));
    };
    if (auto* elements = std::get_if<Array>(&value)) {
        for (Json& element : *elements) move(element);
        elements->clear();
    } else if (auto* members = std::get_if<Members>(&value)) {
        for (auto& [name, member] : *members) move(member);
        members->clear();
    }
}

template <class T>
const T& Json::Expect(std::string_view kind) const {
    constexpr std::size_t kLongestQuote = 40;
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw SerialError(fmt::format("Expected {} but found {}", kind, ToText().substr(0, kLongestQuote)));
}

bool Json::AsBool() const { return Expect<bool>("true or false"); }
std::int64_t Json::AsInteger() const { return Expect<std::int64_t>("a whole number"); }
double Json::AsNumber() const { return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("a number"); }
const std::string& Json::AsText() const { return Expect<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return Expect<Array>("an array"); }
Json::Array& Json::AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }
const Json::Members& Json::AsObject() const { return Expect<Members>("an object"); }
Json::Members& Json::AsObject() { return const_cast<Members&>(std::as_const(*this).AsObject()); }

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    const auto found = AsObject().find(name);
    return found != AsObject().end() ? &found->second : nullptr;
}

const Json& Json::At(std::string_view name) const {
    if (const Json* member = Find(name)) return *member;
    throw SerialError(fmt::format("Expected an object with the member \"{}\"", name));
}

}  // namespace Engine
