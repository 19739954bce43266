#pragma once

#include "game/character/defence.h"
#include "game/core/singleton.h"

namespace Engine {
class Animator;
namespace Ui {
class Image;
class Text;
}  // namespace Ui
}  // namespace Engine

namespace Game {

class MenuPanelManager;
class Player;

/// Stored by number with the achievements' progress: the numbers never change.
enum class DethType { None, Drowing, Falling, Explosion, CarAccident, Shooting };

/// What follows when the player gives up: the screen goes black, and he wakes up elsewhere, poorer and not wanted.
class PlayerDieManager : public Component, public Singleton<PlayerDieManager, Lookup::Search> {
public:
    struct UILinks {
        Ref<MenuPanelManager> MenuManager;
        Ref<Animator> DeadPanel;
        Ref<Object> revivePanel;
        Ref<Ui::Image> BlackScreen;
        Ref<Ui::Text> DeadMessageText;
    };

    /// The corpse that one kind of damage leaves.
    struct RagdolChanger {
        DamageType LastHitDamageType = DamageType::Instant;
        Template ChangedRagdoll;
    };

    UILinks Links;
    float BlackScreenLevel = 1;  ///< The opacity that the screen fades to.
    float FadeSpeed = 0.1f;      ///< Opacity gained in a frame; it goes twice as fast.
    std::string DeadMessage;
    float TextTypingDelay = 0.2f;  ///< Real seconds a letter; erasing takes half.
    float WaitingTime = 1;         ///< Real seconds that the whole message stays.
    bool LostWeaponAfterDead = true;
    int HospitalRessurectCost = 500;  ///< At a port too.
    int PoliceRessurectCost = 1000;
    Ref<Object> HospitalRessurectPoint, PoliceRessurectPoint;
    std::vector<Ref<Object>> Ports;  ///< At least one.
    std::vector<RagdolChanger> RagdolChangers;

    bool dieInCar = false;
    /// With the game time.
    Event<float> PlayerDiedEvent, PlayerResurrectEvent;
    /// Once for every death, a moment after play has resumed.
    Event<DethType> PlayerDeadEvent;

    /// Ignored while the last death is still on the screen.
    void OnPlayerDie();
    void ResetPanel();
    void RessurectPlayer();
    /// The game-over report to analytics, with the player's level.
    static void ReportDeath();
    /// Empty for the ordinary one.
    Template GetSpecificRagdoll(DamageType damageType) const;

private:
    void OnCreate() override { ReplaceInstance(); }

    static Player& player();
    Routine DeathRoutine();
    Routine FadeTo(float opacity, float step);
    Routine ShowMessage();
    DethType TakeDeathKind();
    Object& NearestPort() const;
    void Charge(int cost);

    bool deadEventTriggered = false;
};

}  // namespace Game
