#include "content/art/people/motion/air_clips.h"
#include "content/art/people/motion/ground_clips.h"
#include "content/art/people/motion/gun_clips.h"
#include "content/art/people/motion/people_graphs.h"
#include "content/art/people/motion/pose_clip.h"
#include "content/art/people/motion/seat_clips.h"
#include "content/art/people/motion/strike_clips.h"

namespace Content {

namespace {

// Groups of the Body layer that other graphs may join and leave from:
//   "OnFoot"   standing or moving on the ground, free to do anything
//   "Acting"   busy with something that ends by itself
//   "Striking" in a blow of the whole body

/// The share of a blow after which the next may cut in.
constexpr float kBlowSpent = 0.55f;
constexpr float kBlowOver = 0.85f;

/// The values of "VehicleType".
enum Vehicle { kCar = 0, kMotorbike = 2, kBicycle = 3, kTank = 4, kCopter = 5, kMech = 8 };

void DeclareParameters(GraphBuilder& graph) {
    graph.Floats({"Forward", "Turn", "StrafeDir", "Jump", "JumpLeg"})
        .Floats({"MeleeWeaponAttackSpeed", "GroundedSpeedMultiplier", "ShootSpeed"}, 1)
        .Trailing("Sideways", "StrafeDir", 0.1f)
        .Ints({"Melee", "RangedWeaponType"}, -1)
        .Ints({"MeleeWeaponType", "VehicleType"})
        .Bools({"OnGround", "CharacterLeftFromVehicle"}, true)
        .Bools({"Strafe", "IsMoving", "DoMelee", "DoSmash", "RangedWeaponShoot", "RangedWeaponRecharge"})
        .Bools({"JumpOut", "ForceGet", "DeadInCar"})
        .Triggers({"GetIn", "GetOut", "StartInCar"});
}

void AddFootwork(LayerBuilder& body, Motion ground) {
    body.State("Grounded", std::move(ground)).In("OnFoot").SpeedFrom("GroundedSpeedMultiplier");
    body.State("Strafe", StrafeMotion("Sideways")).In("OnFoot").SpeedFrom("GroundedSpeedMultiplier");
    body.State("Airborne", AirMotion());
    body.State("Smash", SmashClip()).In("Acting").Solo();

    body.From("Grounded").To("Strafe").When(Is("Strafe")).InStep();
    body.From("Strafe").To("Grounded").When(Not("Strafe")).InStep().Fade(0.25f);
    body.From("OnFoot").To("Smash").When(Is("DoSmash"));
    body.From("Acting").To("Grounded").After(kBlowOver).Fade(0.2f);
}

/// A blow always runs on the arms, which tell the game of it. The body joins in, unless it is busy running.
void AddStrikes(LayerBuilder& body, LayerBuilder& arms) {
    for (const Strike& strike : Strikes()) {
        const std::string& name = strike.Clip->Name;
        // Where the legs cannot kick, as in flight, a punch of the same length shows instead.
        const Clip& ofArms = strike.UsesLegs ? Strikes().front().Clip : strike.Clip;
        arms.State(name, ofArms)
            .In("Striking")
            .Speed(ofArms->Length / strike.Clip->Length)
            .SpeedFrom("MeleeWeaponAttackSpeed");
        body.State(name, strike.Clip).In("Striking").SpeedFrom("MeleeWeaponAttackSpeed").Solo();

        const auto begin = [&](TransitionBuilder& transition) -> TransitionBuilder& {
            // The request lasts one physics step, so neither layer may spend a frame on a change of stance first.
            return transition.To(name)
                .When(Is("DoMelee"), Equals("Melee", strike.Code))
                .Fade(0.08f)
                .Restarting()
                .First();
        };
        begin(arms.From("Ready"));
        begin(arms.From("Striking")).After(kBlowSpent);
        for (TransitionBuilder* whole :
             {&begin(body.From("OnFoot")), &begin(body.From("Striking")).After(kBlowSpent)}) {
            if (!strike.UsesLegs) whole->When(Not("IsMoving"));
        }
    }
    arms.From("Striking").To("Free").After(kBlowOver).Fade(0.2f);
    body.From("Striking").To("Strafe").After(kBlowOver);
}

void AddGun(LayerBuilder& arms, const GunHandling& gun) {
    const std::string aim = gun.Name + "Aim";
    const std::string shoot = gun.Name + "Shoot";
    const std::string recharge = gun.Name + "Recharge";
    const auto firstType = static_cast<float>(gun.FirstType);
    const auto lastType = static_cast<float>(gun.LastType);
    const auto armed = [&](const std::string& state) -> TransitionBuilder& {
        return arms.From("Ready").To(state).When(Above("RangedWeaponType", firstType - 1),
                                                 Below("RangedWeaponType", lastType + 1));
    };
    arms.State(aim, gun.Aim).In("Ready").In(gun.Name);
    arms.State(shoot, gun.Shoot).In("Shooting").In(gun.Name).SpeedFrom("ShootSpeed");
    arms.State(recharge, gun.Recharge).In(gun.Name);

    arms.From(aim).To(shoot).When(Is("RangedWeaponShoot")).Fade(0.06f);
    // A click with the gun still lowered fires at once, as it does with the gun already up: the arms go straight
    // into the shot, which raises the gun on its way, instead of spending frames on the aim first.
    armed(shoot).When(Is("RangedWeaponShoot")).Fade(0.06f);
    arms.From(shoot).To(aim).When(Not("RangedWeaponShoot")).Fade(0.3f);
    armed(recharge).When(Is("RangedWeaponRecharge"));
    arms.From(recharge).To(aim).When(Not("RangedWeaponRecharge"));
    armed(aim).When(Is("Strafe")).Fade(0.1f);
    arms.From(aim).To("Free").When(Not("Strafe")).Fade(0.35f);

    if (gun.Carry) {
        arms.State(gun.Carry->Name, gun.Carry).In("Ready").In(gun.Name);
        armed(gun.Carry->Name).When(Not("Strafe"), Is("OnGround")).Fade(0.25f);
        arms.From(gun.Carry->Name).To("Free").When(Not("OnGround")).Fade(0.25f);
    }
    arms.From(gun.Name).To("Free").When(Below("RangedWeaponType", firstType));
    arms.From(gun.Name).To("Free").When(Above("RangedWeaponType", lastType));
}

struct SeatEntry {
    Vehicle Type;
    Seat Kind;
    bool FromLeft;
};

void AddSeat(LayerBuilder& body, const SeatEntry& entry) {
    const SeatClips clips = MakeSeatClips(entry.Kind, entry.FromLeft);
    const auto state = [&](const Clip& clip) -> StateBuilder& { return body.State(clip->Name, clip).Solo(); };
    const auto on = [&](const char* trigger, const Clip& clip) -> TransitionBuilder& {
        TransitionBuilder& transition =
            body.FromAny().To(clip->Name).When(Is(trigger), Equals("VehicleType", entry.Type));
        // Only a motorbike can be taken from either side.
        if (entry.Type == kMotorbike) transition.When(Equals("CharacterLeftFromVehicle", entry.FromLeft));
        return transition.Restarting();
    };
    state(clips.GetIn);
    state(clips.PullOutAndGetIn);
    state(clips.Seated);
    state(clips.Slumped);
    state(clips.GetOut).In("Alighting");
    state(clips.JumpOut).In("Bailing");
    state(clips.ThrownOut).In("Alighting").In("ThrownOut");

    on("GetIn", clips.PullOutAndGetIn).When(Is("ForceGet"));
    on("GetIn", clips.GetIn);
    on("StartInCar", clips.Slumped).When(Is("DeadInCar")).Fade(0);
    on("StartInCar", clips.ThrownOut).When(Is("ForceGet")).Fade(0);
    on("StartInCar", clips.GetOut).Fade(0);
    on("GetOut", clips.JumpOut).When(Is("JumpOut")).Fade(0.05f);
    on("GetOut", clips.GetOut).Fade(0.05f);
    body.From(clips.GetIn->Name, clips.PullOutAndGetIn->Name).To(clips.Seated->Name).After(1);
}

void AddVehicles(LayerBuilder& body) {
    constexpr SeatEntry kEntries[] = {{kCar, Seat::Car, true},
                                      {kMotorbike, Seat::Motorbike, true},
                                      {kMotorbike, Seat::Motorbike, false},
                                      {kCopter, Seat::Copter, true}};
    // A bicycle animates its rider itself, and tanks and mechs hide theirs: those only wait, and hop off.
    body.State("Aboard", HeldClip("Aboard", HeroStance(), 0.7f).Build()).Solo();
    body.State("HopOff", LandingClip()).In("Alighting").Solo();
    for (const Vehicle type : {kBicycle, kTank, kMech}) {
        body.FromAny().To("Aboard").When(Is("GetIn"), Equals("VehicleType", type)).Restarting();
        for (const char* trigger : {"GetOut", "StartInCar"}) {
            body.FromAny().To("HopOff").When(Is(trigger), Equals("VehicleType", type)).Restarting();
        }
    }
    for (const SeatEntry& entry : kEntries) AddSeat(body, entry);
    body.From("Alighting").To("Grounded").After(0.97f);
    body.From("Bailing").To("Airborne").After(1.05f).Fade(0.35f);
}

}  // namespace

GraphBuilder FighterGraph(std::string name, const FighterBehaviours& behaviours, Motion ground) {
    GraphBuilder graph(std::move(name));
    DeclareParameters(graph);
    LayerBuilder& body = graph.Layer("Body");
    LayerBuilder& arms = graph.Layer("Arms").Mask({BoneName(HumanBone::Spine)}).KeepFacing();
    arms.State("Free").In("Ready");

    AddFootwork(body, ground.Source || !ground.Children.empty() ? std::move(ground) : GroundMotion());
    AddStrikes(body, arms);
    for (const GunHandling& gun : GunHandlings()) AddGun(arms, gun);
    AddVehicles(body);

    arms.State("Guard", HeldClip("FistsUp", GuardStance(), 1.6f).Build()).In("Ready");
    arms.From("Free").To("Guard").When(Is("Strafe"), Below("RangedWeaponType", 0));
    arms.From("Guard").To("Free").When(Not("Strafe")).Fade(0.3f);
    body.From("OnFoot", "Acting", "Striking").To("Airborne").When(Not("OnGround"));
    body.From("Airborne").To("Grounded").When(Is("OnGround")).Fade(0.12f);

    if (behaviours.Shooting) arms.Attach("Shooting", behaviours.Shooting);
    if (behaviours.Striking) arms.Attach("Striking", behaviours.Striking);
    if (behaviours.ThrownOut) body.Attach("ThrownOut", behaviours.ThrownOut);
    return graph;
}

Graph WakeUpGraph() {
    static const Graph graph = [] {
        GraphBuilder builder("WakeUp");
        LayerBuilder& body = builder.Layer("Body");
        body.State("Limp");
        for (const Clip& clip : {GetUpFromBackClip(), GetUpFromChestClip()}) {
            builder.Bools({clip->Name});
            body.State(clip->Name, clip);
            body.FromAny().To(clip->Name).When(Is(clip->Name)).Fade(0);
            // The bool drops long before the clip ends. Going on in another state lets it start anew after a second
            // fall.
            body.State(clip->Name + "Finish", clip);
            body.From(clip->Name).To(clip->Name + "Finish").When(Not(clip->Name)).InStep().Fade(0);
        }
        return builder.Build();
    }();
    return graph;
}

}  // namespace Content
