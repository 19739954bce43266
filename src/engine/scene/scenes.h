#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace Engine {

enum class LoadMode { Replace, Additive };

/// Follows one asynchronous load or unload.
struct SceneRequest {
    float Progress = 0;           ///< Holds at `kBuilt` until activation is allowed; 1 when done.
    bool AllowActivation = true;  ///< Set false at once to keep the built scene waiting.
    bool IsDone = false;

    static constexpr float kBuilt = 0.9f;
};

/// Defines, loads and searches scenes. Loads and unloads happen between frames, in the order asked for.
namespace Scenes {

inline constexpr int kNoIndex = -1;

/// A later definition of the name replaces the earlier.
void Define(std::string name, std::function<void(Scene&)> builder, int index = kNoIndex);
void DefineSliced(std::string name, std::function<Slices(Scene&)> builder, int index = kNoIndex);

bool IsDefined(std::string_view name);

/// Builds and wakes the whole scene before the next frame. An unknown scene throws.
void Load(std::string_view name, LoadMode mode = LoadMode::Replace);
void Load(int index, LoadMode mode = LoadMode::Replace);
/// Builds one slice a frame.
std::shared_ptr<SceneRequest> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Replace);
std::shared_ptr<SceneRequest> UnloadAsync(std::string_view name);

/// Where new objects go: the scene of the last replacing load.
Scene& Current();
/// Empty unless it is loaded and awake.
Ref<Scene> Named(std::string_view name);
bool IsLoading();

/// After the new scene's creations, before its starts.
Event<Scene&, LoadMode>& Loaded();
/// After the scene's objects are destroyed, before anything of the next one is created.
Event<Scene&>& Unloaded();

/// The top-level objects of all loaded scenes, the persistent ones first.
std::vector<Ref<Object>> Roots();
/// An active object by name, anywhere in the hierarchy, or by a path that starts at such a name.
Ref<Object> FindObject(std::string_view path);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

/// Walks every loaded object: keep the result. Also finds a component that is not created yet.
template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
    for (const Ref<Object>& root : Roots()) {
        if (inactive == Inactive::Skip && !root->IsActiveSelf()) continue;
        if (const Ref<T> found = root->GetInChildren<T>(inactive)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    for (const Ref<Object>& root : Roots()) {
        if (inactive == Inactive::Skip && !root->IsActiveSelf()) continue;
        for (const Ref<T>& found : root->GetAllInChildren<T>(inactive)) all.push_back(found);
    }
    return all;
}

}  // namespace Scenes
}  // namespace Engine
