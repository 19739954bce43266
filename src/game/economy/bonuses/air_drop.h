#pragma once

#include "game/game.h"

namespace Game {

class DropMovement;

/// Flies a plane across the island on one of its flight lines, over and over, and has it release the reward crate
/// near the player: once 20 s after the first flight starts, and then on a flight that begins after `ReInstDrop`.
class PlaneDropManager : public Component {
public:
    static constexpr float kDropDelay = 20;   ///< Seconds from the start of a flight.
    static constexpr float kNearPlayer = 40;  ///< Metres within which a drop point counts as the player's.

    std::vector<Ref<Object>> spawnPoints;       ///< Where and which way each flight line begins; four are used.
    std::vector<Ref<Object>> targetDropPoints;  ///< Where a crate may be steered.
    Ref<Object> dropPoint;                      ///< On the plane: where the crate leaves it.
    Ref<Object> airplane;
    Ref<DropMovement> dropPrefab;  ///< The one crate.
    Ref<Object> player;            ///< The hero's, when not set.
    int randNumber = 0;            ///< The flight line in use.
    int randTarget = 0;            ///< The chosen drop point, kept from drop to drop.
    bool isDrop = false;           ///< A drop is wanted on the next flight.

    void SetPlanePosition();
    void Drop();
    void ReInstDrop();

private:
    static constexpr int kFlightLines = 4;

    void OnStart() override;
    Ref<Object> Player() const;
};

/// Flies the plane along its own axes; a "boundary" trigger ends the flight and begins the next.
class AirplaneController : public Component {
public:
    float speedX = 0, speedY = 0, speedZ = 40;  ///< Metres a second along its right, up and forward.
    Ref<PlaneDropManager> dropManager;

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

/// The reward crate. Besides the plane's drops it comes down by itself 10 m ahead of the player and 20 m up, 30 s
/// after the start and then every minute, for half a minute each time.
class DropMovement : public Component {
public:
    static constexpr float kFirstSpawn = 30, kSpawnPeriod = 60, kShownFor = 30;  ///< Seconds.
    static constexpr float kSpawnHeight = 20;                                    ///< Metres.

    float speed = 1;
    Ref<Object> balloon, particle;
    Ref<Object> target;  ///< Where the plane's manager wants it to land.
    Ref<Object> player;  ///< The hero's, when not set.
    Vec3 spawnPos;
    float spawnDistance = 10;  ///< Metres ahead of the player.
    Ref<Object> box;           ///< The crate's body; its first child when not set.

    void Spawn();

private:
    void OnStart() override;
    void HideBox();
    Ref<Object> Player() const;
};

/// Brings the crate down under its balloon: a released crate drifts from the plane towards its target, and the body
/// sinks straight down from where it appears until it stands on the ground.
class DropGlide : public Component {
public:
    float FallSpeed = 2.5f;   ///< Metres a second.
    float GlideSeconds = 25;  ///< From the plane to the drop point.
    LayerMask Ground;         ///< What it lands on.

    /// From the release point towards the crate's target.
    void Glide();

private:
    void OnFrame() override;
    Routine Sink(Ref<Object> body);
    Ref<Object> Body() const;

    bool wasShown = false;
};

/// The crate's touch zone: it stops the game and offers its reward.
class DropBox : public Component {
public:
    static constexpr Layer kGroundLayer = Layer::Terrain;

    Ref<Object> particleSystem;
    Ref<PlaneDropManager> manager;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
};

/// The crate's offer: coins or gems for an advert, or the crate dismissed.
class DropRewardPanel : public Component {
public:
    Ref<Object> dropBox;

    void FreeCoins();
    void FreeGems();
    void ShowAd();
    /// The game goes on whenever the panel closes.
    static void Close();

private:
    static void Resume();
};

}  // namespace Game
