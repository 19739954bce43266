/*
 * Places one cash machine on the plaza that the hero can drill open for coins. `AddCashMachines`
 * creates the `ATMLoot` first; the model, the trigger in front and the screen controls are then
 * built around it and entered in its fields, which give it a hold on them. Sparks, notes, buttons
 * and progress card all start hidden. Taking the notes is handled here, in the callback of the
 * collect button, and not by the machine.
 */
#include "content/art/kit/models.h"
#include "content/art/palette.h"
#include "content/art/pickups/cash_machine_models.h"
#include "content/art/pickups/pickup_models.h"
#include "content/city/layout/places.h"
#include "content/scenes/environment/areas.h"
#include "content/screens/common.h"
#include "content/tables/layers.h"
#include "content/templates/effects/effect_kit.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/camera/input/control_names.h"
#include "game/camera/input/pads/input_button.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/pickups/pickup_places.h"
#include "game/ui/screen/in_game_log_manager.h"
#include "game/ui/screen/ui_game.h"

namespace Content::Environment {
namespace {

constexpr Ui::Icon kDrill{0xE869};  // build
constexpr int kCash = 500;          ///< Coins in a machine.
/// Metres east and north of the plaza's spot, on open paving towards the kiosk; it faces the spot.
constexpr Vec3 kMachineAt{12, 0, 3};
constexpr Vec3 kReachSize{3, 2, 2.4f};  ///< Metres, in front of it.
constexpr float kBarLength = 520;

ParticleSystem& AddSparks(Object& machine) {
    Object& bit = machine.AddChild("Drill Bit", kDrillPoint, Euler(-20, 30, 0));
    ParticleSystem& sparks = AddFountain(bit, "Sparks",
                                         {.Loops = true,
                                          .Rate = 90,
                                          .Spread = 55,
                                          .Speed = {2, 5},
                                          .Lifetime = {0.15f, 0.4f},
                                          .Size = 0.05f,
                                          .Gravity = 1,
                                          .Drag = 1,
                                          .Stretch = 0.03f,
                                          .Colors = {Palette::White, Palette::Yellow, Palette::Orange}},
                                         FlareMaterial());
    // The sparks loop without end, so the bit above them is their switch: off here means none fly.
    bit.SetActive(false);
    return sparks;
}

void AddMachineModel(Object& root, ATMLoot& machine) {
    // Static, so the shapes are turned into meshes once and shared by later builds.
    static const MeshPtr body = ToMesh(CashMachineShape());
    static const MeshPtr screen = ToMesh(CashMachineScreenShape());
    static const MeshPtr notes = ToMesh(CashBundleShape());
    static const MeshPtr ring = ToMesh(PickupHaloShape(Palette::Lime).Scale({2.4f, 1, 2.4f}));
    AddModel(root, body);
    AddModel(root.AddChild("Screen"), screen, LuminousMaterial());
    // On the model itself, and up to the top of its sign, which would hide him from a camera that looks past it.
    root.SetLayer(Layer::SimpleStaticObject);
    // The machine's origin is at its foot and the box is centred on its offset, so it is lifted by
    // half its height.
    machine.box = root.Add<BoxCollider>(Vec3{0.84f, kCashMachineHeight, 0.62f}, kUp * (kCashMachineHeight / 2));
    Object& cash = root.AddChild("Cash", kCashTray);
    AddModel(cash, notes);
    cash.SetActive(false);
    machine.AtmCash = cash;
    // Two centimetres up, so the ring does not flicker against the paving.
    Object& point = root.AddChild("Point", {0, 0.02f, 1.1f});
    AddModel(point, ring, LuminousMaterial());
    machine.ATMPoint = point;
    // The sparks' host is the child "Sparks"; its parent, the drill bit, is the object that was
    // switched off.
    machine.DrillParticle = AddSparks(root).Host().Parent();
}

/// Works by a touch, or by the key that uses things, whose cap it shows.
Widget UseButton(Widget panel, std::string name, std::string caption, Ui::Icon icon) {
    const Widget button = panel.Button(std::move(name), std::move(caption), Emphasis::Main, icon)
                              .Sized(500, Theme::ControlHeight)
                              .At(Anchor::Bottom, {0, 250});
    button.Add<InputButton>(ControlNames::UseName);
    const Widget cap = button.Box("Key", Theme::Surface.WithAlpha(0.85f), 10).Sized(48, 48).At(Anchor::Right, {16, 0});
    cap.Label("Cap", KeyLabel(Key::E), Theme::Strong).Fill().Aligned(Anchor::Center);
    return button.Hidden();
}

/// The drill's offer, its progress and the offer to take the notes, low in the middle of the screen.
void AddMachineControls(Widget canvas, ATMLoot& machine, const Ref<Object>& notes) {
    // Over the world but taking no pointer of its own, so the player walks and looks on around it.
    const Widget panel = canvas.Child("CashMachine").Fill();
    machine.ShootATM =
        UseButton(panel, "Drill", "Drill the cash machine", kDrill).OnClick(&machine, &ATMLoot::SHowSparks);

    const Widget card = panel.Column("Drilling", Theme::Tight)
                            .Sized(kBarLength + 2 * Theme::Wide, 0)
                            .Padded(Ui::Margins(Theme::Wide))
                            .At(Anchor::Bottom, {0, 250})
                            .Backed(Theme::Surface, Theme::CardRadius)
                            .Hidden();
    card.Label("Caption", "Drilling the lock...", Theme::Strong).Aligned(Anchor::Center);
    const Widget track = card.Box("Track", Theme::Muted.WithAlpha(0.35f), 12).Sized(kBarLength, 24);
    Ui::Image& fill = track.Box("Fill", Theme::Money, 12).Fill().Get<Ui::Image>();
    fill.FillAmount = 0;
    machine.ImageSlider = fill;
    machine.drillingUI = card;

    // The callback runs long after this function has returned, so it holds handles of its own by
    // value.
    const Ref<Object> shownNotes = notes;
    // The caption and the payment both use `kCash`, so the offer cannot differ from what is paid.
    const Widget collect = UseButton(panel, "Collect", fmt::format("Take {} coins", kCash), Icons::Money);
    const Ref<Object> button = collect.Host();
    collect.OnClick(&machine, [shownNotes, button] {
        PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, kCash, true);
        // The log may be absent; the coins are paid all the same.
        if (const Ref<InGameLogManager> log = InGameLogManager::InstanceIfAny())
            log->RegisterNewMessage(MessageType::Money, std::to_string(kCash));
        // The notes and the offer go together, so no button is left to click for a second payment.
        shownNotes->SetActive(false);
        button->SetActive(false);
    });
    machine.collectCash = collect;
}

}  // namespace

void AddCashMachines(Scene& scene) {
    const Place& plaza = PlaceNamed("Plaza");
    const Vec3 at = plaza.Position + kMachineAt;
    // Looks from the machine back to the spot, here along (-12, 0, -3); dropping the height keeps
    // the machine upright.
    Object& root = scene.Add("Cash Machine", at, LookRotation(Horizontal(plaza.Position - at)));
    ATMLoot& machine = root.Add<ATMLoot>();
    AddMachineModel(root, machine);
    // A depth of 2.4 around 1.55 covers 0.35 to 2.75 in front, just clear of the machine's own
    // box, which ends at 0.31; centred at height 1 and 2 high, it stands on the ground.
    Object& reach = root.AddChild("Reach", {0, 1, kReachSize.z / 2 + 0.35f});
    reach.SetLayer(Layer::IgnoreRaycast);
    // A trigger, so the hero walks into it instead of being stopped by it.
    reach.Add<BoxCollider>(kReachSize).SetTrigger(true);
    reach.Add<ATMReach>().Machine = machine;
    // Comes after the model, which sets `AtmCash`, and needs a `UIGame` in the scene already.
    AddMachineControls(Widget(scene.Get<UIGame>()->Host()), machine, machine.AtmCash);
}

}  // namespace Content::Environment
