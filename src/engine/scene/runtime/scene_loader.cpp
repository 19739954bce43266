/*
 * Works through a queue of loads and unloads between frames, strictly in order. A load builds its
 * scene asleep, slice by slice; then Activate destroys the old scenes if asked to, wakes the new
 * one and tells the listeners. The front of LoadedScenes is the current scene and is taken without
 * a check, so no hook may run while that list is empty.
 */
#include "engine/scene/runtime/scene_loader.h"

#include <algorithm>
#include <ranges>

#include "engine/base/per_run.h"
#include "engine/scene/runtime/clock.h"
#include "engine/scene/runtime/lifecycle.h"

namespace Engine {

SceneLoader& SceneLoader::Current() {
    static PerRun<SceneLoader> loader;
    return *loader;
}

SceneLoader::SceneLoader() { Lifecycle::Current().Wake(*LoadedScenes.emplace_back(std::make_unique<Scene>(""))); }

std::shared_ptr<SceneRequest> SceneLoader::QueueLoad(std::string_view name, LoadMode mode, Pace pace) {
    const auto definition = Definitions.find(name);
    if (definition == Definitions.end())
        throw std::invalid_argument(fmt::format("There is no scene named \"{}\"", name));
    // Whoever held an earlier load back must not block this one for good.
    if (pace == Pace::AtOnce) {
        for (Job& job : jobs) job.Speed = Pace::AtOnce;
    }
    jobs.push_back({.Name = std::string(name), .Builder = definition->second.Builder, .Mode = mode, .Speed = pace});
    return jobs.back().Request;
}

std::shared_ptr<SceneRequest> SceneLoader::QueueUnload(std::string_view name) {
    jobs.push_back({.Name = std::string(name)});
    return jobs.back().Request;
}

void SceneLoader::Advance() {
    // Jobs that the new scene's hooks queue wait until it has had a frame.
    for (std::size_t due = jobs.size(); due > 0; --due) {
        // The reference survives hooks that queue more jobs: adding at the end of a deque moves no
        // element.
        Job& job = jobs.front();
        try {
            if (!Advance(job)) return;
        } catch (const std::exception& failure) {
            // A failed job still ends as done below, so that nobody waits for it forever.
            Log::Error("Could not build the scene \"{}\": {}", job.Name, failure.what());
        }
        *job.Request = {.Progress = 1, .IsDone = true};
        jobs.pop_front();
    }
}

bool SceneLoader::Advance(Job& job) {
    if (!job.Builder) {
        UnloadAdditive(job.Name);
        return true;
    }
    // A finished scene that is held back comes through here every frame; advancing ended work does
    // nothing. A later load with Pace::AtOnce changes Speed and so lifts the hold.
    if (!Build(job) || (job.Speed == Pace::Sliced && !job.Request->AllowActivation)) return false;
    Activate(std::move(job.Building), job.Mode);
    return true;
}

bool SceneLoader::Build(Job& job) {
    if (!job.Work) {
        job.Building = std::make_unique<Scene>(job.Name);
        job.Work.emplace(job.Builder(*job.Building));
    }
    bool unfinished = job.Work->Advance();
    while (unfinished && job.Speed == Pace::AtOnce) unfinished = job.Work->Advance();
    // Only a finished scene may report the mark that callers wait for.
    constexpr float kNearlyDone = 0.99f;
    const float done = unfinished ? Clamp(job.Work->Done(), 0, kNearlyDone) : 1;
    // Half done reports 0.45, a builder's early 1 reports 0.891, and the finished scene 0.9. The
    // maximum keeps the value from falling when a builder reports less than before.
    job.Request->Progress = std::max(job.Request->Progress, done * SceneRequest::kBuilt);
    return !unfinished;
}

void SceneLoader::Activate(std::unique_ptr<Scene> scene, LoadMode mode) {
    if (mode == LoadMode::Replace) {
        // The current scene goes last and the list stays intact meanwhile, so that hooks and
        // listeners still find a current scene.
        for (const auto& old : LoadedScenes | std::views::reverse) Empty(*old);
        // Listeners of the notices may have made new objects.
        Lifecycle::Current().DestroyAllOf(*LoadedScenes.front());
        LoadedScenes.clear();
        theClock.SceneLoadTime = theClock.FrameTime;
    }
    Scene& added = *LoadedScenes.emplace_back(std::move(scene));
    Lifecycle::Current().Wake(added);
    Loaded(added, mode);
}

void SceneLoader::UnloadAdditive(std::string_view name) {
    // The search skips the current scene, which only a replacing load may remove.
    const auto scene = std::ranges::find(LoadedScenes.begin() + 1, LoadedScenes.end(), name, &Scene::Name);
    if (scene == LoadedScenes.end()) return Log::Warning("No added scene \"{}\" to unload", name);
    Empty(**scene);
    LoadedScenes.erase(scene);
}

void SceneLoader::Empty(Scene& scene) {
    Lifecycle::Current().DestroyAllOf(scene);
    if (!scene.Name().empty()) Unloaded(scene);
}

void SceneLoader::UnloadEverything() {
    Lifecycle& lifecycle = Lifecycle::Current();
    for (const auto& scene : LoadedScenes | std::views::reverse) lifecycle.DestroyAllOf(*scene);
    // Hooks of the persistent objects may put new ones into the current scene, so that one is
    // emptied once more afterwards.
    lifecycle.DestroyAllOf(lifecycle.Persistent());
    lifecycle.DestroyAllOf(*LoadedScenes.front());
    jobs.clear();
    lifecycle.DestroyAllOf(lifecycle.Workshop());
}

}  // namespace Engine
