/*
 * Builds two graphs for other characters: a full fighter with its own paces, and a small one that
 * stands, walks or cycles.
 */
#include "content/art/people/motion/ground_clips.h"
#include "content/art/people/motion/people_graphs.h"
#include "content/art/people/motion/traversal_clips.h"

namespace Content {

Graph SmartGraph(const FighterBehaviours& behaviours) {
    // Running is reached at a "Forward" of 1 instead of the hero's 0.8, and 1.75 lies halfway to a
    // sprint.
    constexpr Paces kNpcPaces{.Walk = 0.5f, .Jog = 0.75f, .Run = 1, .Sprint = 2.5f};
    return FighterGraph("Smart", behaviours, GroundMotion(kNpcPaces)).Build();
}

Graph QuietGraph() {
    // Built once, on the first call; later calls return the same graph.
    static const Graph graph = [] {
        GraphBuilder builder("Quiet");
        builder.Floats({"Forward", "Turn"}).Bools({"Walk", "BiCycle"});
        LayerBuilder& body = builder.Layer("Body");
        body.State("Stand", GroundMotion());
        body.State("Walk", WalkMotion());
        body.State("Cycle", CyclingClip());
        body.From("Stand").To("Walk").When(Is("Walk")).Fade(0.25f);
        body.From("Walk").To("Stand").When(Not("Walk")).Fade(0.3f);
        body.From("Stand", "Walk").To("Cycle").When(Is("BiCycle")).Fade(0.3f);
        body.From("Cycle").To("Stand").When(Not("BiCycle")).Fade(0.3f);
        return builder.Build();
    }();
    return graph;
}

}  // namespace Content
