#include "game/core/audio/ambient_sound_point.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/debug_lines.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/behaviours/markers.h"
#include "game/core/pool/pool_manager.h"

namespace Game {
namespace {

constexpr float kInitDelay = 0.5f;  ///< Seconds, for the player to be set up first.
constexpr float kArrived = 0.001f;

Ref<Object> FindPlayer() { return Scenes::FindWithTag("Player"); }

}  // namespace

void AmbientSoundPoint::OnStart() {
    CallAfter(kInitDelay, &AmbientSoundPoint::Init);
    currentVolume = SoundManager::Instance()->GetSoundValue();
    SoundManager::Instance()->GameSoundChanged.Add(this, [this](float value) { currentVolume = value; });
}

void AmbientSoundPoint::Init() {
    player = FindPlayer();
    ambientSoundPoints = Host().GetAllInChildren<AmbientSoundPoint>();
    Host().SetLayer(Layer::AmbiantSound);
    TakeSources();
    if (CurrZoneType == ZoneType::Box) AddTrigger();
    StartRoutine(Detect());
}

void AmbientSoundPoint::TakeSources() {
    const Ref<Object> pointsParent = Host().Root().Find(PointsParetName);
    for (int index = 0; AmbientPoint & point : AmbientPoints) {
        Object& speaker = PoolManager::Instance()->GetFromPool(AmbiantPointPrefab, Position());
        speaker.SetParent(pointsParent);
        speaker.SetName(fmt::format("{}_{}", Host().Name(), index++));
        point.CurrentVolume = point.MinVolume;
        point.AudioSource = speaker.Get<AudioSource>();
        point.AudioSource->SetClip(point.AmbientSound);
        point.AudioSource->Volume = currentVolume * point.CurrentVolume;
        point.AudioSource->MaxDistance = SwitchingDistance;
    }
}

void AmbientSoundPoint::AddTrigger() {
    BoxTrigger = Host().Add<BoxCollider>();
    BoxTrigger->SetSize(BoxRect);
    BoxTrigger->SetTrigger(true);
    Host().Add<ActivateOnTriggerStayHack>();
    SwitchingDistance = (BoxRect.x + BoxRect.y + BoxRect.z) / 3;
}

Routine AmbientSoundPoint::Detect() {
    while (true) {
        if (!player) {
            co_await Seconds{DetectTimeOut};
            player = FindPlayer();
        }
        if (player) SwitchByDistance();
        muting = CheckChildsPoints();
        co_await Seconds{DetectTimeOut};
    }
}

void AmbientSoundPoint::SwitchByDistance() {
    const float distance = DistanceToPlayer();
    if (CurrZoneType == ZoneType::Box) {
        BoxTrigger->SetEnabled(distance < SwitchingDistance + SwithOfset);
    } else if (isPlaying ? distance > SwitchingDistance : distance < SwitchingDistance) {
        PlayStopSounds(!isPlaying);
    }
}

bool AmbientSoundPoint::CheckChildsPoints() const {
    if (!player) return false;
    const auto playsInside = [this](const Ref<AmbientSoundPoint>& zone) {
        return zone && zone != this && zone->isPlaying;
    };
    return DistanceToPlayer() > SwitchingDistance * MuteLerpSensitivity ||
           std::ranges::any_of(ambientSoundPoints, playsInside);
}

void AmbientSoundPoint::PlayStopSounds(bool play) {
    isPlaying = play;
    for (const AmbientPoint& point : AmbientPoints) {
        if (!play) {
            point.AudioSource->Stop();
        } else if (!point.AudioSource->IsPlaying()) {
            point.AudioSource->Play();
        }
    }
}

void AmbientSoundPoint::OnFrame() {
    if (isPlaying) Mute(muting);
}

bool AmbientSoundPoint::Mute(bool mute) {
    bool allAreFading = true;
    for (AmbientPoint& point : AmbientPoints) {
        const float target = mute ? point.MinVolume : point.MaxVolume;
        point.CurrentVolume = Lerp(point.CurrentVolume, target, Time::Delta() * MuteLerpSpeed);
        const float volume = currentVolume * point.CurrentVolume;
        point.AudioSource->Volume = volume;
        if (mute ? volume <= target + kArrived : volume >= target - kArrived) allAreFading = false;
    }
    return allAreFading;
}

void AmbientSoundPoint::OnTriggerEnter(Collider& other) {
    if (isPlaying) return;
    softStop.Stop();
    PlayStopSounds(true);
}

void AmbientSoundPoint::OnTriggerExit(Collider& other) {
    if (!isPlaying) return;
    isPlaying = false;
    softStop = StartRoutine(SoftStop());
}

void AmbientSoundPoint::OnDebugDraw() {
    if (!AllGizmos && !isPlaying) return;
    if (CurrZoneType == ZoneType::Box) {
        DebugLines::Box(Position(), BoxRect * Host().Scale(), Rotation(), GizmosColor);
    } else {
        DebugLines::Sphere(Position(), SwitchingDistance, GizmosColor);
    }
}

Routine AmbientSoundPoint::SoftStop() {
    while (Mute(true)) co_await NextFrame{};
    PlayStopSounds(false);
}

}  // namespace Game
