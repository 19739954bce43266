#include "game/ui/map/metro_mark_for_mini_map.h"

#include "engine/ui/image.h"
#include "game/vehicles/metro/metro_manager.h"
#include "game/vehicles/metro/metro_panel.h"

namespace Game {
namespace {

constexpr Color kSelected{0, 1, 0};
// Yellow and red, channel by channel.
constexpr Color kCurrent{1, 0.92f, 0.016f};

}  // namespace

void MetroMarkForMiniMap::Select() { SetIconColor(kSelected); }

void MetroMarkForMiniMap::SetCurrent() { SetIconColor(kCurrent); }

void MetroMarkForMiniMap::DisableSelected() { SetIconColor(Colors::White); }

void MetroMarkForMiniMap::SetNormalSprite(Ui::Sprite) {
    if (Icon) Icon->Sprite = IconImage;
    SetScale(IconScale);
    DisableSelected();
}

void MetroMarkForMiniMap::SetMetroSprite(Ui::Sprite sprite) {
    if (Icon && sprite) Icon->Sprite = sprite;
}

void MetroMarkForMiniMap::SetScale(float scale) {
    if (Icon) Icon->Host().SetLocalScale(Vec3(scale));
}

float MetroMarkForMiniMap::Scale() const { return Icon ? Icon->Host().LocalScale().x : IconScale; }

void MetroMarkForMiniMap::SetIconColor(Engine::Color color) {
    if (Icon) Icon->Color = color;
}

Engine::Color MetroMarkForMiniMap::IconColor() const { return Icon ? Icon->Color : Color; }

void MetroMarkForMiniMap::MarckOnClick() {
    const Ref<MetroManager> manager = MetroManager::InstanceIfAny();
    if (!manager || !manager->InMetro) return;
    if (manager->TerminusMetro == MainMetro)
        manager->TakeTheSubway();
    else
        manager->SetTerminus(MainMetro);
    if (const Ref<MetroPanel> panel = MetroPanel::Instance()) panel->CheckSelected();
}

}  // namespace Game
