/*
 * Reads a string in one pass, taking a tag or a single code off its front at each step. Open tags
 * are kept as a depth for bold and a stack for colours, and each letter copies the state it is met
 * in. The `Take` helpers shorten the caller's view only when they accept what they see, so a
 * refused tag falls through to the next case and ends up as letters.
 */
#include "engine/ui/text/markup.h"

#include <bit>
#include <charconv>

namespace Engine::Ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", Colors::White}, {"black", Colors::Black},     {"grey", Colors::Grey},
    {"red", Colors::Red},     {"green", Colors::Green},     {"blue", Colors::Blue},
    {"cyan", Colors::Cyan},   {"magenta", Colors::Magenta}, {"yellow", Colors::Yellow},
};

char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length of the sequence: none for ASCII, two to four for a lead
    // byte. A single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // For the bytes C3 A9 the length is 2, so 3 is kept here and the loop makes 3 << 6 | 0x29 =
    // 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The offending byte stays in the text, so a good letter after a cut sequence is still
        // read.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
    }
    return code;
}

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : kNamedColors) {
        if (value == name) return color;
    }
    if (!Take(value, "#") || (value.size() != 6 && value.size() != 8)) return {};
    std::uint32_t bits = 0;
    // Stopping short of the end means that a character was not a hexadecimal digit.
    if (std::from_chars(value.begin(), value.end(), bits, 16).ptr != value.end()) return {};
    // With eight digits the last two are alpha: ff000080 gives the colour ff0000 at 128 / 255,
    // about 0.5.
    return value.size() == 6 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.0f);
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    // Works on a copy, so that a tag without an end or with an unknown colour leaves `text` whole.
    std::string_view rest = text;
    if (!Take(rest, "<color=")) return {};
    const std::size_t end = rest.find('>');
    if (end == std::string_view::npos) return {};
    const std::optional<Color> color = ParseColor(rest.substr(0, end));
    if (color) text = rest.substr(end + 1);
    return color;
}

}  // namespace

std::vector<Letter> ReadMarkup(std::string_view text) {
    std::vector<Letter> letters;
    // The first entry stands for no tint and is never popped, so `back` is valid throughout.
    std::vector<std::optional<Color>> tints(1);
    int boldDepth = 0;
    while (!text.empty()) {
        if (Take(text, "<b>")) {
            ++boldDepth;
        } else if (boldDepth > 0 && Take(text, "</b>")) {
            --boldDepth;
        } else if (const std::optional<Color> tint = TakeColorTag(text)) {
            tints.push_back(tint);
        } else if (tints.size() > 1 && Take(text, "</color>")) {
            tints.pop_back();
        } else if (!Take(text, "\r")) {
            letters.push_back({TakeCode(text), boldDepth > 0, tints.back()});
        }
    }
    return letters;
}

}  // namespace Engine::Ui
