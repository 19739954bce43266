#pragma once

#include "engine/ui/sprite.h"
#include "game/game.h"
#include "game/population/npc/npc_kinds.h"

namespace Engine {
class BoxCollider;
namespace Ui {
class Image;
class Text;
}  // namespace Ui
}  // namespace Engine

namespace Game {

/// Puts one reward object on each of its points at the start, taking the templates in turn.
class ItemPickUpManager : public Component {
public:
    std::vector<Template> pickUpObjects;
    std::vector<Ref<Object>> pickUpPoints;
    int tempNumber = 0;  ///< The template for the first point.
    Ref<Object> OBJ;     ///< The last object placed.
    Ref<Object> pickObjectsParent;

private:
    void OnStart() override;
};

/// Says what an offer's advert has brought.
class ItemPickReward : public Component {
public:
    static constexpr int kCash = 100, kGems = 10;

    Ui::Sprite cashIcon, gemIcon, healthIcon;
    Ref<Ui::Text> description;
    Ref<Ui::Image> icon;

    void CashReward();
    void GemsReward();
};

/// A cash machine that the hero drills open for its money, in about ten seconds.
class ATMLoot : public Component {
public:
    static constexpr float kStep = 0.01f;          ///< Seconds between turns of the drill.
    static constexpr float kFillPerStep = 0.001f;  ///< Of the slider.

    Ref<Object> DrillParticle;
    Ref<Object> AtmCash, AtmHealth;
    Ref<Ui::Image> ImageSlider;  ///< Fills as the drill goes in.
    Ref<Object> drillingUI, collectCash;
    bool isBottom = false;  ///< A machine that turns over once it is open.
    Ref<Object> ShootATM, ATMPoint;
    Ref<BoxCollider> box;  ///< Switched off on a machine that turns over.
    int num = 0;

    /// Starts the drill.
    void SHowSparks();
    bool IsDrilling() const { return drilling; }

private:
    void Drill();

    bool drilling = false;
};

/// The cash machine's reach: while the hero stands in it, its offer to drill shows until it is drilled, and its
/// offer to take the notes while they lie in the tray.
class ATMReach : public Component {
public:
    Ref<ATMLoot> Machine;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    int visitors = 0;
};

}  // namespace Game
