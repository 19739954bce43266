/*
 * Keeps the top-level objects of one scene, creates new ones in step with the scene's state and
 * finds objects by path.
 */
#include "engine/scene/scene.h"

namespace Engine {

Object& Scene::Add(std::string objectName, Vec3 position, Quat rotation) {
    Object& object = Adopt(std::unique_ptr<Object>(new Object(std::move(objectName))));
    // A new root takes its flags straight from the scene, as it has no parent to ask.
    object.dormant = !awake;
    object.active = awake;
    object.SetLocalPose(position, rotation);
    return object;
}

std::vector<Ref<Object>> Scene::Roots() const {
    std::vector<Ref<Object>> copy;
    for (const auto& root : roots) copy.emplace_back(*root);
    return copy;
}

Ref<Object> Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& root : roots) {
        // For "A/b/c", A is compared here and b/c is left to the root. If that finds nothing, the
        // next root named A is tried.
        if (root->Name() != path.substr(0, slash)) continue;
        if (const Ref<Object> found = slash == path.npos ? Ref<Object>(*root) : root->Find(path.substr(slash + 1)))
            return found;
    }
    return {};
}

Object& Scene::Adopt(std::unique_ptr<Object> root) {
    root->scene = this;
    return *roots.emplace_back(std::move(root));
}

}  // namespace Engine
