/*
 * Times one frame of a loop that ticks sixty animated people and then asks each of their bones for
 * its pose version, and reports the median of 600 frames. The graph is built once and handed to
 * each animator, while the skeletons are kept in a list that the timed work walks after the tick.
 */
#include "bench/bench.h"
#include "content/art/people/motion/people_graphs.h"
#include "content/art/people/skeleton.h"
#include "engine/animation/animator.h"
#include "engine/scene/application.h"

namespace {

using namespace Content;

/// Sixty people between two gaits and two leans, every third one aiming; all bones are read, as drawing would.
void AnimateCrowd() {
    constexpr int kPeople = 60;
    Application app;
    const Graph graph = FighterGraph("Crowd", {}).Build();
    std::vector<Skeleton> skeletons;
    for (int i = 0; i < kPeople; ++i) {
        Object& person = Object::Create("Person");
        skeletons.push_back(BuildSkeleton(person));
        Animator& animator = person.Add<Animator>(graph);
        // Runs from 0.1 for the first person to 0.69 for the last, so that no two share a value.
        animator.SetFloat("Forward", 0.1f + 0.01f * static_cast<float>(i));
        animator.SetFloat("Turn", 0.2f);
        animator.SetBool("Strafe", i % 3 == 0);
    }
    const double frame = Bench::MedianMs(600, [&] {
        app.Tick();
        for (const Skeleton& skeleton : skeletons) {
            for (const Ref<Object>& bone : skeleton.Bones) bone->PoseVersion();
        }
    });
    Bench::Report("animation.60_humanoids_ms", frame, 0.6);
}

const Bench::Case kCrowd("animation", AnimateCrowd);

}  // namespace
