/*
 * Hangs two plates and a number over a character and hands the front plate and the number to the
 * WorldStatBar it returns.
 */
#include "content/templates/people/health_bar.h"

#include "content/art/widgets/theme.h"
#include "content/tables/layers.h"
#include "engine/render/effects/world_text.h"
#include "game/ui/displays/world_stat_bar.h"

namespace Content {
namespace {

constexpr Vec2 kBarSize{0.8f, 0.09f};
// Added on both sides, so a bar of 0.8 by 0.09 gets a back plate of 0.84 by 0.13.
constexpr float kFrame = 0.02f;

// A pivot x of 0 puts the plate's origin at the bar's left end, at -0.4, so scaling it in x
// shrinks it towards that end; otherwise it stays centred.
SpriteRenderer& AddPlate(Object& bar, std::string name, Vec2 size, Vec2 pivot, float towardsViewer, Color color) {
    Object& plate = bar.AddChild(std::move(name), {pivot.x == 0 ? -kBarSize.x / 2 : 0, 0, -towardsViewer});
    SpriteRenderer& sprite = plate.Add<SpriteRenderer>(TexturePtr{}, size);
    sprite.Pivot = pivot;
    sprite.Tint = color;
    sprite.SharedMaterial()->Fogged = false;
    return sprite;
}

}  // namespace

Game::WorldStatBar& AddHealthBar(Object& character, float height) {
    Object& bar = character.AddChild("Health Bar", {0, height, 0});
    bar.SetLayer(Layer::IgnoreRaycast);
    // Opaque, so that it is drawn before the blended front whatever their distances.
    AddPlate(bar, "Back", kBarSize + Vec2(2 * kFrame), {0.5f, 0.5f}, 0, Theme::Ink).SharedMaterial()->Blending =
        Blend::Opaque;
    // Set 0.01 towards negative z, so it does not share a plane with the back.
    const SpriteRenderer& front = AddPlate(bar, "Front", kBarSize, {0, 0.5f}, 0.01f, Theme::Danger);

    Object& label = bar.AddChild("Value", {0, 0.16f, 0});
    WorldText& text = label.Add<WorldText>("", 0.16f);
    text.Tint = Theme::Text;
    text.SharedMaterial()->Fogged = false;

    Game::WorldStatBar& display = bar.Add<Game::WorldStatBar>();
    display.SpriteFrontTrf = front.Host();
    display.TextMesh = text;
    return display;
}

}  // namespace Content
