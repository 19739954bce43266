/*
 * Names the constant colours that characters and their clothes are painted from, grouped by the
 * sort of surface. Being inline constexpr, they have one definition across the program and can
 * fill constexpr tables such as the styles of citizens and capes. Users take a colour as it is or
 * vary it on the spot with `Shaded`, so a change to one entry also moves the shades derived from
 * it. The two arrays are picked from by index, which makes the order of their entries part of what
 * callers rely on.
 */
#pragma once

#include "engine/math/color.h"

/// The colours of the whole game. Shade or mix these before inventing another.
namespace Content::Palette {

using Engine::Color;

// Walls
inline constexpr Color Cream = Color::Hex(0xF6EAD0);
inline constexpr Color Sand = Color::Hex(0xE8CB98);
inline constexpr Color Ochre = Color::Hex(0xE6AE5C);
inline constexpr Color Peach = Color::Hex(0xF2B48E);
inline constexpr Color Terracotta = Color::Hex(0xD0704C);
// Citizens' mouths are this shaded to 0.75, so it shows on faces as well as walls.
inline constexpr Color Brick = Color::Hex(0xAA5642);
inline constexpr Color Rose = Color::Hex(0xE6A09C);
inline constexpr Color Mint = Color::Hex(0xA8D6BE);
inline constexpr Color Powder = Color::Hex(0xA6C6DE);
inline constexpr Color Stone = Color::Hex(0xCBC3B4);
inline constexpr Color Concrete = Color::Hex(0xA9ABAE);

// Glass and metal
inline constexpr Color TealGlass = Color::Hex(0x3F9DAE);
inline constexpr Color SlateGlass = Color::Hex(0x4A6C92);
inline constexpr Color DarkGlass = Color::Hex(0x22384C);
inline constexpr Color Chrome = Color::Hex(0xD5DCE2);
inline constexpr Color Steel = Color::Hex(0x8995A3);
inline constexpr Color Slate = Color::Hex(0x566274);
inline constexpr Color Gunmetal = Color::Hex(0x3A424E);
// Also used for pupils, belts and the soles of citizens' shoes; a lighter value would weaken the
// eyes.
inline constexpr Color Charcoal = Color::Hex(0x262A32);
inline constexpr Color Rust = Color::Hex(0x9A5A3A);

// Land and water
inline constexpr Color Asphalt = Color::Hex(0x5A6578);
inline constexpr Color Paving = Color::Hex(0xD6CBB8);
inline constexpr Color Beach = Color::Hex(0xF3DFAE);
inline constexpr Color Earth = Color::Hex(0xA8875E);
inline constexpr Color Rock = Color::Hex(0x9C968E);
inline constexpr Color Grass = Color::Hex(0x82B856);
inline constexpr Color Leaf = Color::Hex(0x58A04C);
inline constexpr Color Pine = Color::Hex(0x33785A);
inline constexpr Color Blossom = Color::Hex(0xF5AFC4);
inline constexpr Color Wood = Color::Hex(0xB98754);
inline constexpr Color Bark = Color::Hex(0x74523A);
inline constexpr Color Sea = Color::Hex(0x27AEC0);
inline constexpr Color Shallows = Color::Hex(0x74DED2);

// Paint, cloth and signs
inline constexpr Color White = Color::Hex(0xF7F7F2);
inline constexpr Color Red = Color::Hex(0xDC3C38);
inline constexpr Color Coral = Color::Hex(0xF4705A);
inline constexpr Color Orange = Color::Hex(0xF5872C);
inline constexpr Color Amber = Color::Hex(0xFFB628);
inline constexpr Color Yellow = Color::Hex(0xFAD73C);
inline constexpr Color Lime = Color::Hex(0x9ED040);
inline constexpr Color Green = Color::Hex(0x34A862);
inline constexpr Color Olive = Color::Hex(0x6C7A48);
inline constexpr Color Teal = Color::Hex(0x16A39E);
inline constexpr Color Sky = Color::Hex(0x58B4EC);
inline constexpr Color Blue = Color::Hex(0x2E6ED2);
inline constexpr Color Navy = Color::Hex(0x243A68);
inline constexpr Color Violet = Color::Hex(0x8A5AD6);
inline constexpr Color Pink = Color::Hex(0xEE66A2);

// Light
inline constexpr Color LampLight = Color::Hex(0xFFDC9C);
inline constexpr Color CoolLight = Color::Hex(0xC4E8FF);

// People
inline constexpr Color Skins[] = {Color::Hex(0xF6D2B4), Color::Hex(0xE8B48C), Color::Hex(0xCC9266),
                                  Color::Hex(0xA06A44), Color::Hex(0x6E462E)};
// Citizen styles name entries by number: 0 is shared by five of them, 4 is Grandad's grey. Add new
// tones at the end, since an insertion would shift the hair of everyone after it.
inline constexpr Color Hairs[] = {Color::Hex(0x241E1E), Color::Hex(0x523626), Color::Hex(0x8C5230),
                                  Color::Hex(0xDDB666), Color::Hex(0xB8B8BC)};

}  // namespace Content::Palette
