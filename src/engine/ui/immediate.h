#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace Engine {
class Texture;
}

/// For `Component::OnImmediateInterface`: drawn over everything else, in pixels from the **top** left.
/// Controls take the present value and return the new one.
namespace Engine::Ui::Immediate {

inline constexpr float kFontSize = 18;
inline constexpr Color kBoxColor{0.05f, 0.06f, 0.09f, 0.7f};

/// The caption stands centred at the top.
void Box(Rect area, std::string_view caption = {}, Color color = kBoxColor);
void Label(Rect area, std::string_view text, float fontSize = kFontSize, Color color = Colors::White);
void DrawTexture(Rect area, const std::shared_ptr<Texture>& texture);
float Slider(Rect area, float value, float min, float max);
bool Toggle(Rect area, bool isOn, std::string_view caption);
std::string TextField(Rect area, std::string text);

/// Until `EndScrollView`, places count from the top left of content of that size. Returns how far it is scrolled.
Vec2 BeginScrollView(Rect area, Vec2 scrolled, Vec2 contentSize);
void EndScrollView();

}  // namespace Engine::Ui::Immediate
