#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/math.h"
#include "engine/scene/layer.h"

namespace Engine {

class Component;
class Scene;
class TemplateDefinition;

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };
/// Which pose survives a change of parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in a scene's hierarchy, with a pose and components. Include component.h to use it.
///
/// While its scene or template is being built, and for good in a prototype, an object is dormant: nothing is active
/// and no hook runs.
class Object final : public Tracked {
public:
    /// A new, active object at the top of the current scene.
    static Object& Create(std::string name);

    Object(const Object&) = delete;
    ~Object() override;

    Object& AddChild(std::string childName, Vec3 position = kZero, Quat rotation = kNoRotation);
    /// On an active object the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args);

    /// With its children, at the end of the frame in which `delay` seconds have passed.
    void Destroy(float delay = 0);
    /// Lets a top-level object (or the one above this) survive scene loads, with its children.
    void MakePersistent();
    /// Null in a prototype.
    Scene* HomeScene() const;
    bool IsDormant() const { return dormant; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// "Parent/Child/Name"
    std::string Path() const;
    std::string Describe() const override { return Path(); }

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool HasTag(std::string_view value) const { return tag == value; }
    /// A new child starts on its parent's layer.
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value);
    void SetLayerWithChildren(Layer value);

    /// Switched on itself, and so is everything above it.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);

    // Hierarchy

    Ref<Object> Parent() const { return parent; }
    Object& Root();
    /// Null moves it to the top of the current scene. It becomes the last child.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::WorldPose);
    /// For interface rectangles: every change of parent keeps the local pose.
    void AlwaysKeepLocalPose() { keepsLocalPose = true; }
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when out of range.
    Object& Child(int index) const { return *children.at(index); }
    /// A copy, so the hierarchy may change while you walk it.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void MoveToFirstSibling() { SetSiblingIndex(0); }
    void MoveToLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// A child by name or by "path/below/it"; inactive ones too.
    Ref<Object> Find(std::string_view path) const;
    /// The first object of that name anywhere below, depth first; inactive ones too.
    Ref<Object> FindDeep(std::string_view descendantName) const;

    // Components, by base class or interface. Searches look at this object first, then depth first in order.

    /// Remembered for each type until a component is added or removed, since interfaces ask every frame.
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(Remembered(
            typeid(T), [](const Object& object) -> void* { return object.Find<T>(Reach::Self, Inactive::Include); }));
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Children, inactive);
    }
    template <class T>
    Ref<T> GetInParents(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Parents, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Every<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return Every<T>(Reach::Children, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInParents(Inactive inactive = Inactive::Skip) const {
        return Every<T>(Reach::Parents, inactive);
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component& ComponentAt(int index) const { return *components.at(index); }

    /// Calls `OnMessage` on every created component, if the object is active.
    void SendMessage(std::string_view message);

    // Pose. A NaN or infinite value is refused with a logged error.

    Vec3 LocalPosition() const { return local.Position; }
    Quat LocalRotation() const { return local.Rotation; }
    Vec3 LocalScale() const { return local.Scale; }
    Vec3 LocalEulerAngles() const { return Engine::EulerAngles(local.Rotation); }
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, local.Rotation); }
    void SetLocalRotation(Quat rotation) { SetLocalPose(local.Position, rotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPose(Vec3 position, Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return World().Position; }
    Quat Rotation() const { return World().Rotation; }
    /// The product of the scales from the top down: a scaled parent does not shear a turned child.
    Vec3 Scale() const { return World().Scale; }
    Vec3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }
    Mat4 LocalToWorld() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);
    /// Differs from its last reading whenever the world pose may have changed since.
    std::uint32_t PoseVersion() const { return World(), poseVersion; }
    /// Differs from its last reading whenever a component, a child or a child's switch may have changed here or
    /// anywhere below since: for one who keeps what a search of the children found.
    std::uint32_t HierarchyVersion() const { return hierarchyVersion; }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    void LookAt(Vec3 point, Vec3 up = kUp);

    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Along its own axes.
    void MoveLocal(Vec3 offset) { Move(Rotation() * offset); }
    /// About the world's axes.
    void Rotate(Quat turn) { SetRotation(turn * Rotation()); }
    /// About its own axes.
    void RotateLocal(Quat turn) { SetLocalRotation(local.Rotation * turn); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    Vec3 PointToWorld(Vec3 point) const;
    Vec3 PointToLocal(Vec3 point) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

private:
    friend class Hooks;
    friend class Lifecycle;
    friend class Scene;
    friend class Template;

    struct Pose {
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale = kOne;
    };
    enum class Reach { Self, Children, Parents };
    /// Returns true to end the search.
    using Visitor = bool (*)(Component&, void* state);

    explicit Object(std::string name);

    template <class T>
    T* Find(Reach reach, Inactive inactive) const {
        T* found = nullptr;
        Search(reach, inactive, &found, [](Component& component, void* state) {
            return (*static_cast<T**>(state) = dynamic_cast<T*>(&component)) != nullptr;
        });
        return found;
    }
    template <class T>
    Ref<T> First(Reach reach, Inactive inactive) const {
        return Find<T>(reach, inactive);
    }
    template <class T>
    std::vector<Ref<T>> Every(Reach reach, Inactive inactive) const {
        std::vector<Ref<T>> found;
        Search(reach, inactive, &found, [](Component& component, void* state) {
            if (T* match = dynamic_cast<T*>(&component)) static_cast<std::vector<Ref<T>>*>(state)->push_back(match);
            return false;
        });
        return found;
    }
    bool Search(Reach reach, Inactive inactive, void* state, Visitor visit) const;
    /// The component that `find` gives for `type`, found once while the components stay the same; may be null.
    void* Remembered(const std::type_info& type, void* (*find)(const Object&)) const;
    void ForgetLookups() const {
        lookups.clear();
        MarkHierarchyChanged();
    }
    void MarkHierarchyChanged() const {
        for (const Object* at = this; at; at = at->parent) ++at->hierarchyVersion;
    }

    const Pose& World() const {
        if (worldIsStale) RefreshWorld();
        return world;
    }
    void RefreshWorld() const;
    void MarkMoved();

    void Attach(std::unique_ptr<Component> component);
    void Rehome(Object* newParent, Scene* newScene, Keep keep);
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    std::vector<std::unique_ptr<Object>>& Siblings() const;

    Pose local;
    mutable Pose world;
    mutable bool worldIsStale = true;
    mutable std::uint32_t poseVersion = 0;
    mutable std::uint32_t hierarchyVersion = 0;
    bool watchesMoves = false;  ///< Some component may want `OnMoved`.

    bool activeSelf = true;
    bool active = false;
    bool dormant = true;
    bool dying = false;
    bool keepsLocalPose = false;
    bool persistent = false;
    Layer layer = Layer::Default;

    Object* parent = nullptr;
    Scene* scene = nullptr;  ///< Set at the top level only.
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    struct Lookup {
        const std::type_info* Type;
        void* Found;
    };
    mutable std::vector<Lookup> lookups;  ///< What `Get` found, for each type asked.
    std::string name;
    std::string tag = "Untagged";
    Ref<TemplateDefinition> origin;
};

}  // namespace Engine
