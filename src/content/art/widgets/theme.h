#pragma once

#include "content/art/palette.h"
#include "engine/ui/text/typesetting.h"

/// The look of all screens. Lengths are canvas units, of which a screen has at least 1920 x 1080.
namespace Content::Theme {

using Engine::Color;

inline constexpr Color Ink = Color::Hex(0x0B1424);
inline constexpr Color Surface = Color::Hex(0x16233A, 0.985f);
inline constexpr Color Glass = Ink.WithAlpha(0.62f);  ///< Behind what stands over the world.
inline constexpr Color Scrim = Ink.WithAlpha(0.6f);
inline constexpr Color Raised = Color::Hex(0xC4D8FF, 0.13f);
inline constexpr Color Edge = Color::Hex(0xC4D8FF, 0.16f);
inline constexpr Color Text = Engine::Colors::White;
inline constexpr Color Muted = Color::Hex(0xAEBDD6);
inline constexpr Color Accent = Palette::Amber;
inline constexpr Color Money = Color::Hex(0x5FE08E);
inline constexpr Color Gems = Color::Hex(0xC09BFF);
inline constexpr Color Danger = Color::Hex(0xF0504A);

// The spacing scale.
inline constexpr float Tight = 8;
inline constexpr float Gap = 16;
inline constexpr float Wide = 32;
inline constexpr float Margin = 48;

inline constexpr float Radius = 18;
inline constexpr float CardRadius = 30;
inline constexpr float ControlHeight = 80;

inline constexpr Engine::Ui::TextStyle Title{.Size = 54, .Weight = Engine::Ui::Weight::Black};
inline constexpr Engine::Ui::TextStyle Strong{.Size = 32, .Weight = Engine::Ui::Weight::Bold};
inline constexpr Engine::Ui::TextStyle Body{.Size = 30, .LineHeight = 1.35f};
inline constexpr Engine::Ui::TextStyle Small{.Size = 24};
/// For a few words in capitals.
inline constexpr Engine::Ui::TextStyle Caption{.Size = 22, .Weight = Engine::Ui::Weight::Bold, .Tracking = 0.12f};

/// Canvases from the lowest to the highest.
enum SortOrder { Game = 0, Menu = 10, Dialog = 20 };

}  // namespace Content::Theme
