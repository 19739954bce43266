/*
 * Makes a station's icon tappable and turns taps into a choice of terminus or a ride. `MiniMap`
 * finds the `MarkButton` on the icon that was hit, and the button calls `MarckOnClick` here. The
 * methods that change the look write to the renderer and scale kept by the base mark.
 */
#include "game/ui/map/metro_mark_for_mini_map.h"

#include "engine/physics/collider.h"
#include "engine/render/effects/sprite_renderer.h"
#include "game/vehicles/metro/metro_manager.h"
#include "game/vehicles/metro/metro_panel.h"

namespace Game {
namespace {

constexpr Color kSelected{0, 1, 0};
// Yellow and red, channel by channel.
constexpr Color kCurrent{1, 0.92f, 0.016f};
// In the icon's own units: an icon of 20 metres gets a box 40 metres wide and 0.2 deep, and the
// box grows with it on the full map.
constexpr float kColliderDepth = 0.01f;

}  // namespace

void MetroMarkForMiniMap::DrawIcon() {
    // Read before the base call, so that only the call that makes the icon adds the collider and
    // button; later calls would add them again.
    const bool made = !IconObject();
    MarkForMiniMap::DrawIcon();
    const Ref<Object> icon = IconObject();
    if (!made || !icon) return;
    // The sprite is a unit square, scaled by its object.
    icon->Add<BoxCollider>(Vec3{ColliderScaleRate, ColliderScaleRate, kColliderDepth});
    icon->Add<MarkButton>().Init(*this);
}

void MetroMarkForMiniMap::Select() { SetIconColor(kSelected); }

void MetroMarkForMiniMap::SetCurrent() { SetIconColor(kCurrent); }

void MetroMarkForMiniMap::DisableSelected() { SetIconColor(Colors::White); }

void MetroMarkForMiniMap::SetNormalSprite(TexturePtr) {
    if (iconRenderer) iconRenderer->SetPicture(IconImage);
    SetScale(IconScale);
    DisableSelected();
}

void MetroMarkForMiniMap::SetMetroSprite(TexturePtr sprite) {
    if (iconRenderer && sprite) iconRenderer->SetPicture(std::move(sprite));
}

// The object changes size only when the base's `OnAfterAnimation` next applies this value.
void MetroMarkForMiniMap::SetScale(float scale) { iconScale = scale; }

float MetroMarkForMiniMap::Scale() const { return iconScale; }

void MetroMarkForMiniMap::SetIconColor(Engine::Color color) {
    if (iconRenderer) iconRenderer->Tint = color;
}

Engine::Color MetroMarkForMiniMap::IconColor() const { return iconRenderer ? iconRenderer->Tint : Color; }

void MetroMarkForMiniMap::MarckOnClick() {
    const Ref<MetroManager> manager = MetroManager::InstanceIfAny();
    if (!manager || !manager->InMetro) return;
    // The first tap makes this station the terminus, and the next one finds it set and rides. A
    // tap on another station in between moves the choice there.
    if (manager->TerminusMetro == MainMetro)
        manager->TakeTheSubway();
    else
        manager->SetTerminus(MainMetro);
    if (const Ref<MetroPanel> panel = MetroPanel::Instance()) panel->CheckSelected();
}

}  // namespace Game
