// The touch layouts for the generic cameras, and the pictures that their controls draw.

#include "content/art/kit/models.h"
#include "content/art/palette.h"
#include "content/content.h"
#include "game/camera/input/control_names.h"
#include "game/camera/input/mobile/mobile_controls.h"

namespace Content {
namespace {

using namespace ControlNames;
using namespace Mobile;
using Layout = MobileControls::Layout;

constexpr int kPictureSize = 128;

struct DiscStyle {
    const char* Name;
    Color Face;
};

// The names serve twice: the textures are stored under them, after `MobileResources/`, and the
// controls ask `FindTexture` for them. A new name has to be changed in both places.
constexpr DiscStyle kDiscs[] = {
    {"Ring", Palette::Navy.WithAlpha(0.3f)},
    {"Thumb", Palette::White},
    {"Button", Palette::Navy.WithAlpha(0.6f)},
    {"ButtonPressed", Palette::Amber},
};

TexturePtr DiscTexture(DiscStyle style) {
    return ToTexture(style.Name, Int2(kPictureSize), [style] {
        // The radius is 128 / 2 - 4 = 60, which leaves a margin for the white rim inside the
        // square picture.
        constexpr float kMiddle = kPictureSize / 2, kRim = 4, kRadius = kMiddle - kRim;
        Painting picture(kPictureSize, kPictureSize);
        return picture.Disc(Vec2(kMiddle), kRadius, style.Face).Circle(Vec2(kMiddle), kRadius, kRim, Palette::White);
    });
}

// Sets up a control that drives two axes from one side of the screen, and gives its JSON. The cast
// picks out the sticks, which need pictures for their ring and thumb; a camera panel passes
// through without any.
Json Axes(BaseControl&& control, ControlSide side, const char* horizontal, const char* vertical) {
    control.Side = side;
    control.InputKey0 = horizontal;
    control.InputKey1 = vertical;
    if (Stick* stick = dynamic_cast<Stick*>(&control)) {
        stick->MoveControlsCircle = FindTexture("Ring");
        stick->MoveControlsHit = FindTexture("Thumb");
    }
    return control.SerializeJSON();
}

// Lays a control over an area given in fractions of the screen. Only a visible button gets
// pictures, so `HideGUI` must be settled before the call.
Json Over(BaseControl&& control, const char* name, Rect area) {
    control.Side = ControlSide::Arbitrary;
    control.InputKey0 = name;
    control.Position = area.Min();
    control.Size = area.Size();
    if (Button* button = dynamic_cast<Button*>(&control); button && !control.HideGUI) {
        button->TextureDefault = FindTexture("Button");
        button->TexturePressed = FindTexture("ButtonPressed");
    }
    return control.SerializeJSON();
}

/// `place` counts from the bottom right corner leftwards.
Json CornerButton(const char* name, int place) {
    constexpr Vec2 kSize{0.09f, 0.16f};
    // Buttons 0.09 wide stand 0.11 apart, which leaves gaps of 0.02. Place 0 spans 0.88 to 0.97 of
    // the width, and place 2 starts at 0.66.
    return Over(Button{}, name, {0.88f - 0.11f * static_cast<float>(place), 0.79f, kSize.x, kSize.y});
}

Json Everywhere(BaseControl&& control, const char* name) {
    control.HideGUI = true;
    return Over(std::move(control), name, {0, 0, 1, 1});
}

Json WaypointTap() {
    Button tap;
    // The tap shares the whole screen with the zoom, and in one layout with the rotation and the
    // pan too, so a drag must not count as a tap.
    tap.InvalidateOnDrag = true;
    return Everywhere(std::move(tap), "Waypoint");
}

void Define(Layout layout, std::initializer_list<Json> controls) {
    Json::Members entries;
    // Keys count up from "0", because the size is read before the new entry goes in. An empty list
    // still stores a text, so `Layout::Empty` has one as well.
    for (const Json& control : controls) entries[std::to_string(entries.size())] = control;
    resources->Texts[MobileControls::ResourceName(layout)] = Json(std::move(entries)).ToText();
}

const Registration kLayouts([] {
    // The pictures are stored first, since the stick and the buttons made below look them up by
    // name.
    for (const DiscStyle& disc : kDiscs)
        resources->Textures[std::string("MobileResources/") + disc.Name] = DiscTexture(disc);

    const Json move = Axes(Stick{}, ControlSide::Left, HorizontalName, VerticalName);
    const Json look = Axes(CameraPanel{}, ControlSide::Right, HorizontalRName, VerticalRName);
    const Json zoom = Everywhere(Zoom{}, "Zoom"), rotate = Everywhere(Rotate{}, "Rotate"),
               pan = Everywhere(Pan{}, "Pan");
    const Json fire = CornerButton(FireName, 0), jump = CornerButton(JumpName, 1);

    Define(Layout::Empty, {});
    Define(Layout::FPS, {move, look, fire, jump});
    Define(Layout::Orbit, {zoom, rotate, pan});
    Define(Layout::RPG, {move, look, zoom, WaypointTap()});
    Define(Layout::RTS, {zoom, rotate, pan, WaypointTap()});
    Define(Layout::ThirdPerson, {move, look, fire, jump, CornerButton(AimName, 2)});
});

}  // namespace
}  // namespace Content
