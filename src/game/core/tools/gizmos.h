#pragma once

#include "game/game.h"

// Outlines that show invisible things while debug drawing is on.

namespace Game {

/// The bounds of one collider; a box's are turned with it.
class ColliderValueGizmo : public Component {
public:
    Ref<Collider> collider;
    Engine::Color Color = Colors::White;

private:
    void OnDebugDraw() override;
};

/// Every box collider on and below its object.
class DrawAllBoxColliders : public Component {
public:
    Color m_Color = Colors::White;
    bool m_Draw = false;

private:
    void OnDebugDraw() override;
};

/// The object's own place and scale.
class GizmoObject : public Component {
public:
    enum class ObjectType { Box, Ball };

    ObjectType m_ObjectType = ObjectType::Box;
    Color m_Color = Colors::Blue;

private:
    void OnDebugDraw() override;
};

}  // namespace Game
