/*
 * Fills a `PointSoundManager` with two general speakers and one entry per take of each sound. A
 * row of the table gives a type, a name to look the takes up by and, where the sound has to carry
 * differently, a speaker of its own. The speakers are templates, so only their settings are fixed
 * here.
 */
#include "content/art/sound/sounds.h"
#include "content/scenes/audio/scene_audio.h"
#include "engine/audio/audio_source.h"
#include "game/core/audio/point_sound_manager.h"

namespace Content {
namespace {

struct Speaker {
    const char* Name;
    float SpatialBlend = 1;
    float MinDistance = 0;  ///< Metres; the camera is some six behind the hero, who should be heard in full.
    float MaxDistance = 0;
};

constexpr Speaker kUsual{"PointSound", 1, 10, 110};
constexpr Speaker kClose{"PointSound3D", 1, 7, 70};
constexpr Speaker kFarCarrying{"PointSoundFar", 1, 25, 350};
// A blend of 0 takes the sound out of the world, so the distances can stay 0.
constexpr Speaker kEverywhere{"PointSound2D", 0};

struct PointSound {
    TypeOfSound Type;
    const char* Name;  ///< Of the sound in the tables, and for asking by name.
    // Null gives the entry an empty template.
    const Speaker* Through = nullptr;
};

using enum TypeOfSound;

constexpr PointSound kPointSounds[] = {
    {Explosion, "Explosion", &kFarCarrying},
    {hit, "Hit"},
    {CarHit, "CarHit"},
    {CarHitHuman, "CarHitHuman"},
    {CarHitCar, "CarHitCar"},
    {Klaxon, "Klaxon"},
    {StrongCarHit, "StrongCarHit"},
    {KickHumen, "KickHumen"},
    {KickCar, "KickCar"},
    {KickObj, "KickObj"},
    {NormalLanding, "NormalLanding"},
    {HardLanding, "HardLanding"},
    {RopeShoot, "RopeShoot"},
    {Mech, "Mech"},
    {TransformationMain, "TransformationMain"},
    {GetAchievment, "GetAchievment", &kEverywhere},
    {GetCollectionItem, "GetCollectionItem", &kEverywhere},
    {Fail, "Fail", &kEverywhere},
    {None, "QwestFailed", &kEverywhere},
};

Template SpeakerTemplate(const Speaker& speaker) {
    // Captured by copy, so the template does not depend on the caller's `Speaker` staying alive.
    return Template::Define(speaker.Name, [speaker](Object& root) {
        auto& source = root.Add<AudioSource>();
        source.SpatialBlend = speaker.SpatialBlend;
        source.MinDistance = speaker.MinDistance;
        source.MaxDistance = speaker.MaxDistance;
    });
}

}  // namespace

void AddPointSounds(Scene& scene) {
    auto& manager = scene.Add("PointSoundManager").Add<PointSoundManager>();
    manager.pointSound = SpeakerTemplate(kUsual);
    manager.SamplePointSound3D = SpeakerTemplate(kClose);
    for (const PointSound& sound : kPointSounds) {
        // Made once per row and shared by all takes of that sound.
        const Template speaker = sound.Through ? SpeakerTemplate(*sound.Through) : Template();
        // A sound with three takes gets three entries of the same type and speaker, each under the
        // take's own name.
        for (const AudioClip& take : TakesOf(sound.Name)) {
            manager.AudioClips.push_back(
                {.name = take.Name(), .specificPointSound = speaker, .clip = take, .type = sound.Type});
        }
    }
}

}  // namespace Content
