/*
 * Copies the chosen parts of a pose from one object to another and, if asked, down through
 * children with matching names. Tweak checks the settings and resets the counter before the
 * descent.
 */
#include "game/core/tools/transform_tweaker.h"

namespace Game {

void TransformTweaker::Tweak() {
    if (!TargetTransform || !ChangeableTransform) {
        Log::Warning("Not set target transform or changable transform");
        return;
    }
    if (!copyPosition && !copyRotation && !copyScale) {
        Log::Warning("At least one option should be selected in 'what to copy'");
        return;
    }
    counterDepth = 0;
    CopyValues(*TargetTransform, *ChangeableTransform);
    if (recursive) CopyChildren(*TargetTransform, *ChangeableTransform);
}

void TransformTweaker::CopyValues(const Object& from, Object& to) const {
    if (copyLocalValue) {
        if (copyPosition) to.SetLocalPosition(from.LocalPosition());
        if (copyRotation) to.SetLocalRotation(from.LocalRotation());
    } else {
        if (copyPosition) to.SetPosition(from.Position());
        if (copyRotation) to.SetRotation(from.Rotation());
    }
    if (copyScale) to.SetLocalScale(from.LocalScale());
}

void TransformTweaker::CopyChildren(const Object& from, const Object& to) {
    for (const Ref<Object>& child : to.Children()) {
        const Ref<Object> namesake = from.Find(child->Name());
        if (!namesake) continue;
        // The counter runs over the whole tweak, not per level: with howDeep 2, a child and its
        // own child use it up, and the next sibling is left alone.
        if (++counterDepth > howDeep) return;
        // The parent is placed before its children, since moving it later would carry their world
        // positions along.
        CopyValues(*namesake, *child);
        CopyChildren(*namesake, *child);
    }
}

}  // namespace Game
