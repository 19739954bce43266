/*
 * Plays staged shocks by starting tweens and delayed calls. ShakeCamera shakes shakedObject and
 * shows LandExplosion for a while. bigGuyJump draws a height from noise, chains two moves of
 * avatarBig and hands the height to Land, which scales the shake, the pushes on bodies and the
 * boom by it. OnStart has to build the boom before the first landing.
 */
#include "game/camera/events/general_camera_shake.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"

namespace Game {
namespace {

constexpr float kShownSeconds = 2;

}  // namespace

void GeneralCameraShake::OnStart() {
    const Curve volume{.Keys = {{8.130963e-6f, 6.526042e-2f, 0, -1},
                                {7.692695e-4f, 2.449077f, 9.078861f, 9.078861f},
                                {1.541314e-2f, 0.9343268f, -40, -40},
                                {5.169491e-2f, 3.835937e-2f, -8.621139e-2f, -8.621139e-2f}}};
    const Curve period = Curve::Eased({{0, 3.005181e-3f}, {1.507768e-2f, 2.227979e-3f}});
    boomAudioClip = AudioClip::FromCurves("Boom", volume, period, {{.Period = 0.1f}});
}

void GeneralCameraShake::OnMessage(std::string_view name) {
    if (name == "ShakeCamera") ShakeCamera();
    if (name == "bigGuyJump") bigGuyJump();
}

void GeneralCameraShake::ShakeCamera() {
    constexpr float kDegrees = 1.2f;
    Shake(kDegrees);
    LandExplosion->SetActive(true);
    CallAfter(kShownSeconds, &GeneralCameraShake::LandinfExpFalse);
}

void GeneralCameraShake::Shake(float degrees) {
    constexpr float kPeriod = 0.42f;
    constexpr float kDiesOutIn = 1.6f;
    // The looping swing does not weaken by itself: the second tween lowers its amplitude to 0 over
    // 1.6 seconds. The callback holds its own copy of the reference, as it runs after Shake has
    // returned.
    const Ref<Tween> swing =
        Tweens::Turn(*shakedObject, kRight, degrees, kPeriod).WithEase(Ease::Shake).Looping(Loop::Restart);
    const auto weaken = [swing](float amplitude) {
        if (swing) swing->Retarget(amplitude);
    };
    Tweens::Value(*shakedObject, degrees, 0, kDiesOutIn, weaken).WithEase(Ease::OutQuad);
}

void GeneralCameraShake::HitSound(int index) {
    if (index >= 0 && index < std::ssize(hitAudioSound)) hitAudioSound[index]->SetActive(true);
    CallAfter(kShownSeconds, &GeneralCameraShake::HitSoundsObjectsFalse);
}

void GeneralCameraShake::HitSoundsObjectsFalse() {
    for (const Ref<Object>& sound : hitAudioSound) sound->SetActive(false);
}

void GeneralCameraShake::bigGuyJump() {
    constexpr float kFloorY = -5.85f;
    constexpr float kRiseSeconds = 1;
    constexpr float kDropSeconds = 0.27f;
    constexpr float kHighestJump = 30;
    constexpr float kNoiseStride = 5.2f;

    // Squaring rules out a negative height and favours low jumps: a noise of 0.5 gives 0.25 * 30 =
    // 7.5 metres.
    const float height = Square(Noise(jumpIter, 0)) * kHighestJump;
    jumpIter += kNoiseStride;
    Tweens::MoveY(*avatarBig, kFloorY, kRiseSeconds).WithEase(Ease::InOutQuad).Then(this, [this, height] {
        Tweens::MoveY(*avatarBig, kFloorY, kDropSeconds).WithEase(Ease::InQuad).Then(this, [this, height] {
            Land(height);
        });
    });
}

// A height of 7.5 metres gives 1.5 degrees of shake, a toss of 750, a rocking push of 112.5 and a
// volume of 1.5.
void GeneralCameraShake::Land(float height) {
    // All for each metre of the jump.
    constexpr float kShakeDegrees = 0.2f;
    constexpr float kTossForce = 100;
    constexpr float kRockForce = 15;
    constexpr float kVolume = 0.2f;

    // Ends the swing and the weakening of an earlier shake, which would otherwise run on beside
    // the new ones.
    Tweens::CancelAll(*shakedObject);
    Shake(height * kShakeDegrees);
    for (const Ref<Rigidbody>& body : Scenes::FindAll<Rigidbody>()) {
        const Object& object = body->Host();
        // A roll of 10 degrees is pushed right and one of 350 left; exactly 0 goes left too.
        const float roll = object.EulerAngles().z;
        if (object.HasTag("Respawn")) body->AddForce(kUp * kTossForce * height);
        if (object.HasTag("GameController"))
            body->AddForce((roll > 0 && roll < 180 ? kRight : kLeft) * kRockForce * height);
    }
    PlayBoom(height * kVolume);
}

void GeneralCameraShake::PlayBoom(float volume) {
    AudioSource& source = Host().GetOrAdd<AudioSource>();
    source.SpatialBlend = 1;
    source.PlayOneShot(boomAudioClip, volume);
}

}  // namespace Game
