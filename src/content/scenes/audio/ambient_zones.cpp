#include "content/art/sound/sounds.h"
#include "content/city/layout/places.h"
#include "content/scenes/audio/scene_audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/core/audio/ambient_sound_point.h"

namespace Content {
namespace {

struct Loop {
    const char* Sound = nullptr;
    float Loud = 1;
    float Quiet = 0;
};

struct Zone {
    const char* Name;
    const char* Place;
    Vec3 Offset;  ///< From the place: east, up, north.
    float Reach;  ///< Metres: a sphere's radius, and how far the loops carry.
    Loop Loops[2];
    Vec3 Box;  ///< Zero for a sphere. People on foot would trip a box, so those stay off the ground.
};

constexpr Zone kWholeCity{"City", "Plaza", {40, 0, 50}, 700, {{"CityHum", 0.7f, 0.2f}}};

/// The city's hum sinks while one of these plays.
constexpr Zone kZones[] = {
    {"Park", "Park", {0, 0, 54}, 105, {{"Birds"}}},
    {"Gardens", "Suburb", {-40, 0, 20}, 140, {{"Birds", 0.7f}}},
    {"Cargo Port", "Cargo Port", {0, 0, -70}, 175, {{"Docks"}, {"Gulls", 0.9f}}},
    {"Marina", "Marina", {0, 0, -25}, 115, {{"Gulls", 0.8f}, {"Surf", 0.3f}}},
    {"West Beach", "Beach", {-50, 0, 20}, 135, {{"Surf"}, {"Gulls", 0.5f}}},
    {"South Beach", "Beach", {30, 0, -230}, 130, {{"Surf"}}},
    {"Headland", "Lighthouse", {}, 95, {{"Surf", 0.8f}, {"Wind", 0.7f}}},
    {"Cliffs", "Cliff Ramp", {-35, 0, 35}, 90, {{"Surf", 0.7f}, {"Wind"}}},
    {"Sky", "Plaza", {40, 240, 50}, 1200, {{"Wind"}}, {1000, 400, 1000}},
};

/// Only partly placed: a loop is all around the listener, a little more so on the side of the zone's heart.
Template AmbientSpeaker() {
    return Template::Define("AmbientSound", [](Object& root) {
        auto& source = root.Add<AudioSource>();
        source.Loop = true;
        source.SpatialBlend = 0.7f;
        source.MinDistance = 55;
        source.Rolloff = AudioSource::Falloff::Linear;
    });
}

Object& AddZone(Object& parent, const Zone& zone) {
    using enum AmbientSoundPoint::ZoneType;
    Object& object = parent.AddChild(zone.Name);
    object.SetPosition(PlaceNamed(zone.Place).Position + zone.Offset);
    auto& point = object.Add<AmbientSoundPoint>();
    point.CurrZoneType = zone.Box == kZero ? Sphere : Box;
    point.SwitchingDistance = zone.Reach;
    point.BoxRect = zone.Box;
    point.AmbiantPointPrefab = AmbientSpeaker();
    for (const Loop& loop : zone.Loops) {
        if (loop.Sound) point.AmbientPoints.push_back({loop.Sound, SoundNamed(loop.Sound), loop.Loud, loop.Quiet});
    }
    return object;
}

}  // namespace

void AddAmbientZones(Scene& scene) {
    Physics::SetLayersCollide(Layer::AmbiantSound, LayerMask::All().Without(Layer::Character), false);
    Object& root = scene.Add("Ambience");
    root.AddChild(AmbientSoundPoint::PointsParetName);
    Object& city = AddZone(root, kWholeCity);
    for (const Zone& zone : kZones) AddZone(city, zone);
}

}  // namespace Content
