/*
 * Extends the fighter graph with the hero's own parameters, actions, elements, landings, rope
 * flight and crouch, all on the "Body" layer. Groups such as "Committed", "OnFoot" and "Roped" let
 * one transition serve several states. The rules also use "Grounded", "Airborne", "OnGround",
 * "IsMoving", "Strafe" and "Jump", which are not declared here, so they rely on what FighterGraph
 * returns. Where several rules leave one state, the narrower is added before the general one.
 */
#include "content/art/people/motion/air_clips.h"
#include "content/art/people/motion/ground_clips.h"
#include "content/art/people/motion/people_graphs.h"
#include "content/art/people/motion/strike_clips.h"
#include "content/art/people/motion/traversal_clips.h"

namespace Content {

namespace {

/// Metres per second, upward, on touching down.
constexpr float kHardLanding = -4;
// A harder fall is a lower number: -12 is below both limits, -6 only below the first and -2 below
// neither.
constexpr float kCrashLanding = -10.5f;

void DeclareParameters(GraphBuilder& graph) {
    graph.Floats({"Stamina"})
        .Bools({"Crouch", "Sprint", "NearWall", "IsOnWater", "Flying", "IsFlying", "Gliding", "UseSuperheroLandings"})
        .Bools({"out", "GetOutHeli", "IsSkateBoard", "IsCycling"})
        .Triggers({"Reset", "Die", "ClimbLow", "ClimbMedium", "ClimbHigh"})
        .Triggers({"ShootRopeFly", "ShootRopeDrag", "RopeFail", "IsWebThrow", "DoAbility", "DoSlap"});
}

/// Actions that a trigger starts, whatever he was doing. A trigger left waiting would fire at some odd moment later.
void AddActions(LayerBuilder& body) {
    const struct {
        const char* Trigger;
        const char* State;
        Clip Motion;
    } actions[] = {
        {"ClimbLow", "ClimbLow", LedgeClimbClip("ClimbLow", 0.65f)},
        {"ClimbMedium", "ClimbMedium", LedgeClimbClip("ClimbMedium", 0.85f)},
        {"ClimbHigh", "ClimbHigh", LedgeClimbClip("ClimbHigh", 1.1f)},
        {"ShootRopeDrag", "RopeDrag", RopeDragClip()},
        {"RopeFail", "Fail", RopeFailClip()},
        {"IsWebThrow", "Throw", ThrowClip()},
        {"DoAbility", "SuperKick", SuperKickClip()},
        {"DoSlap", "SuperSlap", SuperSlapClip()},
    };
    for (const auto& action : actions) {
        StateBuilder& state = body.State(action.State, action.Motion).In("Committed").Solo();
        // Leaving such a clip early could skip an event that is still to come.
        if (!action.Motion->Events.empty()) state.Uninterruptible();
        body.FromAny().To(action.State).When(Is(action.Trigger)).Fade(0.1f).Restarting();
    }
    // Comes before the unconditional exit, so an action begun in flight returns to flying instead
    // of to the ground.
    body.From("Committed").To("Fly").When(Is("IsFlying")).After(0.85f).Fade(0.3f);
    body.From("Committed").To("Grounded").After(0.85f).Fade(0.2f);

    // Kept out of "Committed", whose timed exit would stand him up again; he lies there until
    // "Reset".
    body.State("Death", DeathClip()).Solo();
    body.FromAny().To("Death").When(Is("Die"));
    body.From("Death").To("Grounded").When(Is("Reset")).Fade(0.3f);
}

/// Ways of moving that last as long as a bool is set. Earlier ones win over later ones, and all over the ground.
void AddElements(LayerBuilder& body) {
    const struct {
        const char* Flag;
        const char* State;
        Motion Plays;
        float Fade;
        bool Solo;
    } elements[] = {
        {"IsFlying", "Fly", FlyMotion("Sideways"), 0.35f, false},
        {"IsOnWater", "Swim", SwimMotion(), 0.35f, false},
        {"IsSkateBoard", "Board", BoardMotion(), 0.5f, false},
        {"IsCycling", "Cycle", CyclingClip(), 0.5f, true},
        {"NearWall", "WallClimb", WallClimbMotion("Sideways"), 0.15f, true},
        {"Gliding", "Glide", GlideMotion(), 0.45f, true},
    };
    for (const auto& element : elements) {
        StateBuilder& state = body.State(element.State, element.Plays);
        if (element.Solo) state.Solo();
        // Entry is only from "OnFoot" or "Airborne", so changing from one element to another
        // normally means leaving the first. Setting "IsOnWater" during a glide does nothing until
        // "Gliding" is cleared.
        body.From("OnFoot", "Airborne").To(element.State).When(Is(element.Flag)).Fade(element.Fade).First();
        // The airborne exit asks for more and so comes first; the one below takes whoever is on
        // the ground.
        body.From(element.State).To("Airborne").When(Not(element.Flag), Not("OnGround")).Fade(element.Fade);
        body.From(element.State).To("Grounded").When(Not(element.Flag)).Fade(0.25f);
    }
    // A direct way to the wall, taken even while "Gliding" is still set.
    body.From("Glide").To("WallClimb").When(Is("NearWall"));

    body.State("FlySprint", FlySprintMotion()).Solo();
    body.From("Fly").To("FlySprint").When(Is("Sprint"), Not("Strafe"), Is("IsFlying")).Fade(0.3f);
    // The conditions in one When must all hold, but any one of these should end the sprint, hence
    // three transitions. When flight itself ends, he passes through "Fly", whose own exits lead on
    // to the air or the ground.
    for (const Condition& slowing : {Not("Sprint"), Is("Strafe"), Not("IsFlying")}) {
        body.From("FlySprint").To("Fly").When(slowing).Fade(0.35f);
    }
}

void AddLandings(LayerBuilder& body) {
    body.State("HeroLanding", HeroLandingClip()).In("Acting").Solo();
    body.State("Landing", LandingClip()).In("OnFoot");
    body.From("Airborne", "Glide")
        .To("HeroLanding")
        .When(Is("OnGround"), Is("UseSuperheroLandings"), Below("Jump", kCrashLanding))
        .Fade(0.05f)
        .First();
    // Only for someone standing still, so a running touchdown is not halted by this clip.
    body.From("Airborne")
        .To("Landing")
        .When(Is("OnGround"), Not("IsMoving"), Below("Jump", kHardLanding))
        .Fade(0.06f)
        .First();
    body.From("HeroLanding").To("Grounded").When(Is("IsMoving")).After(0.5f).Fade(0.25f);
    // Moving off cuts the landing short at once; otherwise the timed exit below ends it.
    body.From("Landing").To("Grounded").When(Is("IsMoving"));
    body.From("Landing").To("Grounded").After(0.55f).Fade(0.2f);
}

void AddRopeFlight(LayerBuilder& body) {
    body.State("RopeShot", RopeShotClip()).In("Roped").Solo();
    body.State("RopeFlight", RopeFlightClip()).In("Roped").Solo();
    body.FromAny().To("RopeShot").When(Is("ShootRopeFly")).Fade(0.1f).Restarting();
    // Both exits need "Flying" cleared. The wall is tried first, as the general rule would also
    // match beside one.
    body.From("Roped").To("WallClimb").When(Not("Flying"), Is("NearWall"));
    body.From("Roped").To("Airborne").When(Not("Flying")).Fade(0.25f);
    body.From("RopeShot").To("RopeFlight").After(1);
}

}  // namespace

GraphBuilder HeroGraph(const FighterBehaviours& behaviours) {
    GraphBuilder graph = FighterGraph("Hero", behaviours);
    DeclareParameters(graph);
    LayerBuilder& body = graph.Layer("Body");
    AddActions(body);
    AddElements(body);
    AddLandings(body);
    AddRopeFlight(body);

    // Being in "OnFoot" lets the elements above be entered straight from a crouch.
    body.State("Crouch", CrouchMotion()).In("OnFoot");
    body.From("Grounded").To("Crouch").When(Is("Crouch")).InStep().Fade(0.22f);
    body.From("Crouch").To("Grounded").When(Not("Crouch")).InStep().Fade(0.22f);
    return graph;
}

}  // namespace Content
