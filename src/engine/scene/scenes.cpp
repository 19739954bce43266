/*
 * Offers loading and searching as free functions over SceneLoader and Lifecycle. Loads and unloads
 * are only queued here and take effect when the loader advances, so Current still gives the old
 * scene right after Load. Searches walk the persistent objects first, then the loaded scenes in
 * order; scenes still being built are not among them.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/runtime/lifecycle.h"
#include "engine/scene/runtime/scene_loader.h"

namespace Engine::Scenes {
namespace {

// The builder is taken by value so that it lives in the coroutine frame, which starts suspended
// and outlasts this call. The co_return is what makes the function a coroutine, with all its work
// in one slice.
Slices InOneSlice(std::function<void(Scene&)> builder, Scene& scene) {
    builder(scene);
    co_return;
}

/// Depth first over the active objects, until `visit` returns true.
bool VisitActive(Object& object, const std::function<bool(Object&)>& visit) {
    // An inactive object hides its whole subtree, since nothing below it can be active.
    if (!object.IsActive()) return false;
    if (visit(object)) return true;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (VisitActive(object.Child(i), visit)) return true;
    }
    return false;
}

void VisitActive(const std::function<bool(Object&)>& visit) {
    for (const Ref<Object>& root : Roots()) {
        if (VisitActive(*root, visit)) return;
    }
}

}  // namespace

void Define(std::string name, std::function<void(Scene&)> builder, int index) {
    DefineSliced(
        std::move(name), [builder](Scene& scene) { return InOneSlice(builder, scene); }, index);
}

void DefineSliced(std::string name, std::function<Slices(Scene&)> builder, int index) {
    SceneLoader::Current().Definitions[std::move(name)] = {std::move(builder), index};
}

bool IsDefined(std::string_view name) { return SceneLoader::Current().Definitions.contains(name); }

void Load(std::string_view name, LoadMode mode) {
    SceneLoader::Current().QueueLoad(name, mode, SceneLoader::Pace::AtOnce);
}

void Load(int index, LoadMode mode) {
    for (const auto& [name, definition] : SceneLoader::Current().Definitions) {
        // Without the second test, asking for kNoIndex would load the first scene defined without
        // an index. If two scenes share an index, the first by name wins.
        if (definition.Index == index && index != kNoIndex) return Load(name, mode);
    }
    throw std::invalid_argument(fmt::format("There is no scene with the index {}", index));
}

std::shared_ptr<SceneRequest> LoadAsync(std::string_view name, LoadMode mode) {
    return SceneLoader::Current().QueueLoad(name, mode, SceneLoader::Pace::Sliced);
}

std::shared_ptr<SceneRequest> UnloadAsync(std::string_view name) { return SceneLoader::Current().QueueUnload(name); }

Scene& Current() { return *SceneLoader::Current().LoadedScenes.front(); }

Ref<Scene> Named(std::string_view name) {
    for (const auto& scene : SceneLoader::Current().LoadedScenes) {
        if (scene->Name() == name) return *scene;
    }
    return {};
}

bool IsLoading() { return SceneLoader::Current().IsBusy(); }

Event<Scene&, LoadMode>& Loaded() { return SceneLoader::Current().Loaded; }

Event<Scene&>& Unloaded() { return SceneLoader::Current().Unloaded; }

std::vector<Ref<Object>> Roots() {
    std::vector<Ref<Object>> roots = Lifecycle::Current().Persistent().Roots();
    for (const auto& scene : SceneLoader::Current().LoadedScenes) {
        for (const Ref<Object>& root : scene->Roots()) roots.push_back(root);
    }
    return roots;
}

Ref<Object> FindObject(std::string_view path) {
    const std::size_t slash = path.find('/');
    Ref<Object> found;
    VisitActive([&](Object& object) {
        if (object.Name() != path.substr(0, slash)) return false;
        const Ref<Object> match = slash == path.npos ? Ref<Object>(object) : object.Find(path.substr(slash + 1));
        // An inactive match does not end the walk, so another object of the same first name may
        // still give an active one. For "A/b", each active A is asked for b until one has it.
        if (match && match->IsActive()) found = match;
        return static_cast<bool>(found);
    });
    return found;
}

Ref<Object> FindWithTag(std::string_view tag) {
    Ref<Object> found;
    VisitActive([&](Object& object) {
        if (object.HasTag(tag)) found = object;
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> found;
    VisitActive([&](Object& object) {
        if (object.HasTag(tag)) found.emplace_back(object);
        // Never stops the walk, so every active object is tested.
        return false;
    });
    return found;
}

}  // namespace Engine::Scenes
