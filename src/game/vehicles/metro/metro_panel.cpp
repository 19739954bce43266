/*
 * Shows the stations on the map while the game is paused. Enabling the panel pauses the game and
 * gives the marks their metro sprites, and disabling it undoes both and shrinks the map again. The
 * choice itself lives in MetroManager: CheckSelected and AnimateMetro read CurrentMetro and
 * TerminusMetro from there, so CheckSelected has to run again after the choice changes, while the
 * pulse follows it by itself each frame.
 */
#include "game/vehicles/metro/metro_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "game/character/player/player_manager.h"
#include "game/ui/map/metro_mark_for_mini_map.h"
#include "game/ui/map/mini_map.h"
#include "game/ui/menus/menu_panel_manager.h"
#include "game/ui/screen/ui_game.h"
#include "game/vehicles/metro/metro_manager.h"

namespace Game {
namespace {

constexpr float kColourRate = 8, kScaleRate = 2;

}  // namespace

Ref<MetroPanel> MetroPanel::Instance() {
    static PerRun<Ref<MetroPanel>> instance;
    // The search runs only while nothing is cached or the cached panel is gone.
    if (!*instance) *instance = Scenes::Find<MetroPanel>(Inactive::Include);
    return *instance;
}

void MetroPanel::Open() {
    if (PlayerManager::Instance()->Player->Dead) return;
    MenuManager->OpenPanel(MetroPaneleAnimator);
}

void MetroPanel::OnEnable() {
    manager = MetroManager::InstanceIfAny();
    player = PlayerManager::Instance()->Player;
    UIGame::Instance()->Pause();
    if (!manager) return;
    for (const Ref<Metro>& metro : manager->Metros) {
        if (metro->MetroMark) metro->MetroMark->SetMetroSprite(MetroMapSprite);
    }
    CheckSelected();
}

void MetroPanel::OnDisable() {
    if (!manager) return;
    UIGame::Instance()->Resume();
    for (const Ref<Metro>& metro : manager->Metros) {
        if (metro && metro->MetroMark) metro->MetroMark->SetNormalSprite(MenuMapSprite);
    }
    // Forgotten so that the next opening starts its pulse from the beginning, even for the same
    // station.
    animatedMetro = nullptr;
    if (const Ref<MiniMap> map = MiniMap::InstanceIfAny()) map->ChangeMapSize(false);
}

void MetroPanel::CheckSelected() {
    if (!Host().IsActive() || !manager) return;
    for (const Ref<Metro>& metro : manager->Metros) {
        MetroMarkForMiniMap& mark = *metro->MetroMark;
        // The current station is tested first, so it keeps its own look even if it is also chosen
        // as the terminus.
        if (metro == manager->CurrentMetro)
            mark.SetCurrent();
        else if (metro == manager->TerminusMetro)
            mark.Select();
        else
            mark.DisableSelected();
    }
}

void MetroPanel::AnimateMetro() {
    if (!manager || !Host().IsActive() || !manager->TerminusMetro) return;
    if (animatedMetro != manager->TerminusMetro) {
        // The mark left behind may be caught in mid-pulse, and nothing here would scale it any
        // more.
        if (animatedMetro && animatedMetro->MetroMark) animatedMetro->MetroMark->SetScale(NormalScale);
        animatedMetro = manager->TerminusMetro;
        timer = 0;
    }
    MetroMarkForMiniMap& mark = *animatedMetro->MetroMark;
    // The map is shown over a paused game, so the pulse keeps to the length of a step instead.
    const float step = Time::kPhysicsStep;
    const AnimationSetup& pulse = AnimationSettings;
    timer += step;
    // With a pulse of 2 seconds the mark swells during the first and shrinks during the second. At
    // the default scales it heads for 2, then for 1, by a fraction of the remaining way each
    // frame, so it eases towards each size.
    const bool swelling = timer < pulse.timePerFrame / 2;
    mark.SetIconColor(Lerp(mark.IconColor(), swelling ? pulse.StartColor : pulse.EndColor, kColourRate * step));
    mark.SetScale(Lerp(mark.Scale(), swelling ? NormalScale * pulse.Scale : NormalScale, kScaleRate * step));
    if (timer > pulse.timePerFrame) timer = 0;
}

}  // namespace Game
