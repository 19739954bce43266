#pragma once

#include "engine/audio/audio_clip.h"
#include "game/game.h"

namespace Engine {
class AudioSource;
class BoxCollider;
}  // namespace Engine

namespace Game {

/// A zone whose loops play while the player is in it. They sink to their quiet level near its edge and while a zone
/// nested inside it plays.
class AmbientSoundPoint : public Component {
public:
    /// The child of the hierarchy's root that holds the zones' audio objects.
    static constexpr auto PointsParetName = "AudioSorses";

    enum class ZoneType { Sphere, Box };

    struct AmbientPoint {
        std::string Name;
        AudioClip AmbientSound;
        float MaxVolume = 1;
        float MinVolume = 0;
        float CurrentVolume = 0;  ///< Where the fade stands, before the sound setting.
        Ref<Engine::AudioSource> AudioSource;
    };

    /// Debug drawing shows every zone, not only those that play.
    static inline bool AllGizmos = false;

    ZoneType CurrZoneType = ZoneType::Sphere;
    float SwitchingDistance = 10;  ///< Metres: how far the loops carry, and a sphere's radius.
    Vec3 BoxRect;                  ///< Metres: a box's size.
    Template AmbiantPointPrefab;
    std::vector<AmbientPoint> AmbientPoints;
    Color GizmosColor = Colors::Cyan;

    bool IsPlaing() const { return isPlaying; }

private:
    static constexpr float MuteLerpSpeed = 0.5f;        ///< Share of the way a second.
    static constexpr float DetectTimeOut = 0.5f;        ///< Seconds.
    static constexpr float MuteLerpSensitivity = 0.9f;  ///< Share of the distance from which the loops sink.
    static constexpr float SwithOfset = 20;             ///< Metres beyond it at which a box's trigger wakes.

    void OnStart() override;
    void OnFrame() override;
    void OnDebugDraw() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Init();
    void TakeSources();
    void AddTrigger();
    Routine Detect();
    void SwitchByDistance();
    /// Whether the loops should sink.
    bool CheckChildsPoints() const;
    void PlayStopSounds(bool play);
    /// One frame of the fade; false once any of the loops has arrived.
    bool Mute(bool mute);
    Routine SoftStop();
    float DistanceToPlayer() const { return Distance(Position(), player->Position()); }

    Ref<BoxCollider> BoxTrigger;
    Ref<Object> player;
    std::vector<Ref<AmbientSoundPoint>> ambientSoundPoints;  ///< This zone and those below it.
    RoutineHandle softStop;
    float currentVolume = 0;  ///< The game-sound setting.
    bool isPlaying = false;
    bool muting = false;
};

}  // namespace Game
