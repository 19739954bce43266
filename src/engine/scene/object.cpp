#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/runtime/lifecycle.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

template <class Visit>
void ForEachLiveComponent(Object& object, Visit visit) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (component.IsLive()) Guarded(component, "a hierarchy hook", [&] { visit(component); });
    }
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() {
    // One at a time, so that a component's destructor still sees a whole object.
    while (!children.empty()) children.back()->Detach();
    while (!components.empty()) {
        const std::unique_ptr<Component> last = std::move(components.back());
        components.pop_back();
        ForgetLookups();
    }
}

Object& Object::Create(std::string name) { return Scenes::Current().Add(std::move(name)); }

Object& Object::AddChild(std::string childName, Vec3 position, Quat rotation) {
    Object& child = Adopt(std::unique_ptr<Object>(new Object(std::move(childName))));
    child.layer = layer;
    child.dormant = dormant;
    child.active = active;
    child.SetLocalPose(position, rotation);
    return child;
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->host = this;
    Component& added = *components.emplace_back(std::move(component));
    ForgetLookups();
    if (active) Lifecycle::Current().Sync(added);
}

void Object::Destroy(float delay) { Lifecycle::Current().ScheduleDestruction(this, {}, delay); }

void Object::MakePersistent() {
    Object& root = Root();
    root.persistent = true;
    if (!dormant) root.Rehome(nullptr, &Lifecycle::Current().Persistent(), Keep::LocalPose);
}

Scene* Object::HomeScene() const {
    if (parent) return parent->HomeScene();
    return scene == &Lifecycle::Current().Workshop() ? nullptr : scene;
}

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Object::SetLayer(Layer value) {
    if (std::exchange(layer, value) == value) return;
    ForEachLiveComponent(*this, [](Component& component) { component.OnLayerChanged(); });
}

void Object::SetLayerWithChildren(Layer value) {
    SetLayer(value);
    for (const auto& child : children) child->SetLayerWithChildren(value);
}

void Object::SetActive(bool value) {
    if (std::exchange(activeSelf, value) == value) return;
    MarkHierarchyChanged();
    if (!dormant) Lifecycle::Current().Refresh(*this);
}

Object& Object::Root() { return parent ? parent->Root() : *this; }

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    if (newParent == parent) return;
    if (!newParent) return Rehome(nullptr, dormant ? Root().scene : &Scenes::Current(), keep);
    if (newParent->IsWithin(*this)) throw std::logic_error(fmt::format("\"{}\" cannot be its own ancestor", Path()));
    Rehome(newParent.Get(), nullptr, keep);
}

void Object::Rehome(Object* newParent, Scene* newScene, Keep keep) {
    if (newParent == parent && newScene == scene) return;
    const Pose before = World();
    newParent ? newParent->Adopt(Detach()) : newScene->Adopt(Detach());
    MarkMoved();
    if (keep == Keep::WorldPose && !keepsLocalPose) {
        SetPose(before.Position, before.Rotation);
        if (const Vec3 scale = before.Scale / (parent ? parent->Scale() : kOne); IsFinite(scale)) SetLocalScale(scale);
    }
    if (active) {
        for (const Ref<Component>& component : GetAllInChildren<Component>()) {
            if (component->live) Guarded(component, "OnReparented", [&] { component->OnReparented(); });
        }
    }
    Lifecycle::Current().Refresh(*this);
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent = this;
    MarkHierarchyChanged();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = Siblings();
    const auto entry = siblings.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*entry);
    siblings.erase(entry);
    if (parent) parent->MarkHierarchyChanged();
    parent = nullptr;
    scene = nullptr;
    return self;
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const { return parent ? parent->children : scene->roots; }

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.emplace_back(*child);
    return copy;
}

int Object::SiblingIndex() const {
    // From the back: the objects that come and go are the recent ones.
    const auto& siblings = Siblings();
    int index = static_cast<int>(siblings.size()) - 1;
    while (siblings[index].get() != this) --index;
    return index;
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

Ref<Object> Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return *child;
        if (const Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Object> Object::FindDeep(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return *child;
        if (const Ref<Object> found = child->FindDeep(descendantName)) return found;
    }
    return {};
}

bool Object::Search(Reach reach, Inactive inactive, void* state, Visitor visit) const {
    for (const auto& component : components) {
        if (visit(*component, state)) return true;
    }
    // Going by each object's own switch lets a search work in a prototype too.
    const auto isSearched = [inactive](const Object& object) {
        return object.activeSelf || inactive == Inactive::Include;
    };
    if (reach == Reach::Children) {
        for (const auto& child : children) {
            if (isSearched(*child) && child->Search(reach, inactive, state, visit)) return true;
        }
    } else if (reach == Reach::Parents) {
        for (const Object* above = parent; above; above = above->parent) {
            if (isSearched(*above) && above->Search(Reach::Self, inactive, state, visit)) return true;
        }
    }
    return false;
}

void* Object::Remembered(const std::type_info& type, void* (*find)(const Object&)) const {
    for (const Lookup& lookup : lookups) {
        if (lookup.Type == &type) return lookup.Found;
    }
    void* found = find(*this);
    lookups.push_back({&type, found});
    return found;
}

void Object::SendMessage(std::string_view message) { Hooks::SendMessage(*this, message); }

}  // namespace Engine
