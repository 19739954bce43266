#pragma once

#include "game/game.h"

namespace Game {

/// An authoring tool that copies a pose from one hierarchy onto another, pairing children by name.
class TransformTweaker : public Component {
public:
    Ref<Object> TargetTransform;  ///< The one that is read.
    Ref<Object> ChangeableTransform;
    bool recursive = false;
    int howDeep = 0;              ///< The most descents into a child that one tweak makes.
    bool copyLocalValue = false;  ///< Local position and rotation instead of the world's; scale is always local.
    bool copyPosition = false;
    bool copyRotation = false;
    bool copyScale = false;

    void Tweak();

private:
    void CopyValues(const Object& from, Object& to) const;
    void CopyChildren(const Object& from, const Object& to);

    int counterDepth = 0;
};

}  // namespace Game
