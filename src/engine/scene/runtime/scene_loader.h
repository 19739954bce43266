#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/scene/scenes.h"

namespace Engine {

/// The state behind `Scenes`: definitions, loaded scenes and the queue of loads.
class SceneLoader {
public:
    struct Definition {
        std::function<Slices(Scene&)> Builder;
        int Index = Scenes::kNoIndex;
    };
    enum class Pace { AtOnce, Sliced };

    static SceneLoader& Current();
    SceneLoader();

    std::shared_ptr<SceneRequest> QueueLoad(std::string_view name, LoadMode mode, Pace pace);
    std::shared_ptr<SceneRequest> QueueUnload(std::string_view name);
    bool IsBusy() const { return !jobs.empty(); }

    /// Between frames.
    void Advance();
    void UnloadEverything();

    std::map<std::string, Definition, std::less<>> Definitions;
    std::vector<std::unique_ptr<Scene>> LoadedScenes;  ///< The current one first; never empty.
    Event<Scene&, LoadMode> Loaded;
    Event<Scene&> Unloaded;

private:
    struct Job {
        std::string Name;
        std::function<Slices(Scene&)> Builder;  ///< Empty for an unload.
        LoadMode Mode = LoadMode::Replace;
        Pace Speed = Pace::AtOnce;
        std::shared_ptr<SceneRequest> Request = std::make_shared<SceneRequest>();
        std::unique_ptr<Scene> Building;
        std::optional<Slices> Work;
    };

    /// False while the job has to go on in a later frame.
    bool Advance(Job& job);
    bool Build(Job& job);
    void Activate(std::unique_ptr<Scene> scene, LoadMode mode);
    void UnloadAdditive(std::string_view name);
    void Empty(Scene& scene);

    std::deque<Job> jobs;
};

}  // namespace Engine
