/*
 * Detaches and destroys an object's children, and copies local transforms recursively between two
 * hierarchies.
 */
#include "game/core/hierarchy.h"

namespace Game {
namespace {

// The index is tried first so that siblings sharing a name each meet their own partner, which a
// search by name could not tell apart. Null when neither way finds one.
Ref<Object> Counterpart(const Object& child, int index, const Object& otherParent) {
    const bool sameIndex = index < otherParent.ChildCount() && otherParent.Child(index).Name() == child.Name();
    return sameIndex ? otherParent.Child(index) : otherParent.Find(child.Name());
}

}  // namespace

void ExtensionMethods::DestroyChildrens(Object& parent) {
    for (const Ref<Object>& child : parent.Children()) {
        child->SetParent(nullptr);
        child->Destroy();
    }
}

void Utils::CopyTransforms(const Object& source, Object& target) {
    target.SetLocalPose(source.LocalPosition(), source.LocalRotation());
    target.SetLocalScale(source.LocalScale());
    for (int i = 0; i < source.ChildCount(); ++i) {
        const Object& child = source.Child(i);
        if (const Ref<Object> counterpart = Counterpart(child, i, target)) CopyTransforms(child, *counterpart);
    }
}

}  // namespace Game
