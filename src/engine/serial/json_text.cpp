#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/serial/json.h"

namespace Engine {
namespace {

/// Grows a value from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json Root;

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(std::int64_t number) override { return Put(number); }
    bool number_unsigned(std::uint64_t number) override {
        return Put(std::in_range<std::int64_t>(number) ? Json(static_cast<std::int64_t>(number))
                                                       : Json(static_cast<double>(number)));
    }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(Json::Members{}); }
    bool key(std::string& name) override {
        nextName = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array{}); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& failure) override {
        // The parser's messages begin with its own error code in brackets.
        const std::string_view message = failure.what();
        throw JsonParseError(fmt::format("Not JSON:{}", message.substr(message.find(']') + 1)));
    }

private:
    Json& NextSlot() {
        if (open.empty()) return Root;
        return open.back()->IsArray() ? open.back()->AsArray().emplace_back()
                                      : open.back()->AsObject()[std::move(nextName)];
    }
    bool Put(Json value) {
        NextSlot() = std::move(value);
        return true;
    }
    bool Open(Json container) {
        open.push_back(&(NextSlot() = std::move(container)));
        return true;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<Json*> open;
    std::string nextName;
};

std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ScalarText(const Json& json) {
    if (json.IsNull()) return "null";
    if (json.IsBool()) return fmt::to_string(json.AsBool());
    if (json.IsInteger()) return fmt::to_string(json.AsInteger());
    if (json.IsText()) return Quoted(json.AsText());

    const double number = json.AsNumber();
    if (std::isnan(number)) return Quoted("NaN");
    if (std::isinf(number)) return Quoted(number > 0 ? "Infinity" : "-Infinity");
    return nlohmann::json(number).dump();
}

class Printer {
public:
    std::string Print(const Json& root) {
        Begin(root);
        while (!open.empty()) Continue();
        return std::move(text);
    }

private:
    struct Container {
        const Json* Value;
        std::size_t Printed = 0;
    };

    void Begin(const Json& json) {
        if (!json.IsArray() && !json.IsObject()) {
            text += ScalarText(json);
            return;
        }
        text += json.IsArray() ? '[' : '{';
        open.push_back({&json});
    }

    void Continue() {
        const Json& json = *open.back().Value;
        const std::size_t index = open.back().Printed++;
        if (index == (json.IsArray() ? json.AsArray().size() : json.AsObject().size())) {
            text += json.IsArray() ? ']' : '}';
            open.pop_back();
            return;
        }
        if (index > 0) text += ',';
        if (json.IsArray()) return Begin(json.AsArray()[index]);

        const auto& [name, member] = json.AsObject().begin()[static_cast<std::ptrdiff_t>(index)];
        text += Quoted(name) + ':';
        Begin(member);
    }

    std::string text;
    std::vector<Container> open;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.Root);
}

std::string Json::ToText() const { return Printer().Print(*this); }

}  // namespace Engine
