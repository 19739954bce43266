/*
 * Builds the objects that show damage on a vehicle: engine smoke in three stages, a burst of
 * sparks, and a soot-coloured wreck with loose wheels. The builder lambdas for smoke and wrecks
 * hold their style by reference, so it must still exist whenever they run. Smoke styles sit in a
 * constant table here, while a wreck's style belongs to the caller. The wreck starts from the
 * car's own model, then gives the body and each wheel a separate rigidbody and hands the wheels to
 * the wreck component by side.
 */
#include "content/templates/vehicles/vehicle_damage.h"

#include "content/art/kit/models.h"
#include "content/art/palette.h"
#include "content/art/vehicles/cars/car_model.h"
#include "content/templates/effects/effect_kit.h"
#include "engine/physics/rigidbody.h"
#include "game/vehicles/destroyed_car.h"

namespace Content {
namespace {

using enum VehicleStatus::SmokeState;

struct SmokeStyle {
    VehicleStatus::SmokeState Stage;
    const char* Name;
    Color Tint;
    float Rate;  ///< Puffs a second.
    float Size;  ///< Metres.
};

// Rate times lifetime bounds the puffs alive at once: the Critical row makes 28 a second that last
// at most 1.7 seconds, so about 48.
const SmokeStyle kSmokes[] = {
    {Low, "Thin Engine Smoke", Palette::White, 10, 0.7f},
    {Medium, "Thick Engine Smoke", Palette::Slate, 20, 1.0f},
    {Critical, "Engine Fire", Palette::Charcoal, 28, 1.3f},
};

constexpr Color Faded(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

void BuildSmoke(Object& root, const SmokeStyle& smoke) {
    AddFountain(root, "Smoke",
                {.Loops = true,
                 .Rate = smoke.Rate,
                 .Volume = Vec3(0.4f),
                 .Spread = 14,
                 .Speed = {1.2f, 2},
                 .Lifetime = {1, 1.7f},
                 .Size = {smoke.Size * 0.7f, smoke.Size},
                 .Colors = {Faded(smoke.Tint, 0.7f), Faded(smoke.Tint, 0)}},
                FlareMaterial());
    if (smoke.Stage != Critical) return;
    AddFountain(root, "Flames",
                {.Loops = true,
                 .Rate = 40,
                 .Volume = Vec3(0.6f),
                 .Spread = 12,
                 .Speed = {1.5f, 2.6f},
                 .Lifetime = {0.3f, 0.55f},
                 .Size = {0.5f, 0.9f},
                 .Colors = {Palette::Yellow, Palette::Orange, Faded(Palette::Red, 0)}},
                FlareMaterial())
        .SortingOrder = 1;
}

void BuildWreck(Object& root, const CarStyle& style) {
    constexpr float kMass = 1100, kWheelMass = 20;
    constexpr float kWheelSpeed = 5;  // Metres a second.
    constexpr Color kSoot{0.25f, 0.22f, 0.2f};

    root.SetLayer(Layer::BigDynamic);
    root.Add<Rigidbody>(kMass);
    // Narrower than the track, so that the loose wheels begin outside it.
    root.Add<BoxCollider>(Vec3{style.Width - 3 * CarStyle::kTyreWidth, style.Belt - style.Sill, style.Length},
                          kUp * ((style.Belt + style.Sill) / 2));
    // Must come before the lookup of the lights and the tinting below, which work on the children
    // it adds.
    const CarModel model = AddCarModel(root, style, Palette::Charcoal);
    root.Find("HeadLights")->SetActive(false);
    // Inactive children count too, so that anything under the lights just switched off is
    // blackened with the rest.
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>(Inactive::Include)) renderer->Tint = kSoot;

    DestroyedCar& wreck = root.Add<DestroyedCar>();
    // Force that brings a wheel to its speed within one physics step, as mass times speed over
    // time: with a step of 0.02 seconds, 20 * 5 / 0.02 gives 5000 newtons.
    wreck.WheelPushStrength = kWheelMass * kWheelSpeed / Time::kPhysicsStep;
    for (const Ref<Object>& wheel : model.Wheels) {
        wheel->SetLayer(Layer::SmallDynamic);
        // The box is 1.7 radii high and long, a little under the tyre's diameter: 0.51 metres for
        // a radius of 0.3.
        wheel->Add<BoxCollider>(Vec3{CarStyle::kTyreWidth, 1.7f * style.WheelRadius, 1.7f * style.WheelRadius});
        (wheel->LocalPosition().x < 0 ? wreck.LeftWheels : wreck.RightWheels)
            .emplace_back(wheel->Add<Rigidbody>(kWheelMass));
    }
}

}  // namespace

std::vector<VehicleStatus::Smoke> EngineSmokes() {
    std::vector<VehicleStatus::Smoke> smokes;
    for (const SmokeStyle& smoke : kSmokes)
        smokes.push_back(
            {smoke.Stage, Template::Define(smoke.Name, [&smoke](Object& root) { BuildSmoke(root, smoke); })});
    return smokes;
}

Template ScratchSparks() {
    return Template::Define("Scratch Sparks", [](Object& root) {
        root.Add<ParticleSystem>(ParticleStyle{.Burst = 24,
                                               .Spread = 25,
                                               .Speed = {4, 9},
                                               .Lifetime = {0.2f, 0.5f},
                                               .Size = 0.07f,
                                               .Gravity = 1,
                                               .Stretch = 0.03f,
                                               .Colors = {Palette::Yellow, Faded(Palette::Orange, 0)}},
                                 FlareMaterial());
    });
}

Template CarWreck(const CarStyle& style) {
    return Template::Define(std::string(style.Name) + " Wreck", [&style](Object& root) { BuildWreck(root, style); });
}

}  // namespace Content
