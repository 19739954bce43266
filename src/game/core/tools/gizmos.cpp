/*
 * Draws outlines of colliders, or of an object's own place and scale, whenever debug drawing calls
 * in.
 */
#include "game/core/tools/gizmos.h"

#include "engine/physics/collider.h"
#include "engine/render/effects/debug_lines.h"

namespace Game {
namespace {

void Outline(const BoxCollider& box, Color color) {
    // The collider's centre and size are in its object's local space, so both are brought into the
    // world's here.
    DebugLines::Box(box.Host().PointToWorld(box.Center()), box.Size() * box.Host().Scale(), box.Rotation(), color);
}

}  // namespace

void ColliderValueGizmo::OnDebugDraw() {
    // Boxes go first: world bounds run along the axes and would not show a box's turn.
    if (const Ref<BoxCollider> box = collider.As<BoxCollider>()) {
        Outline(*box, Color);
    } else if (collider) {
        const Bounds bounds = collider->WorldBounds();
        DebugLines::Box(bounds.Center(), bounds.Size(), kNoRotation, Color);
    }
}

void DrawAllBoxColliders::OnDebugDraw() {
    if (!m_Draw) return;
    for (const Ref<BoxCollider>& box : Host().GetAllInChildren<BoxCollider>()) Outline(*box, m_Color);
}

void GizmoObject::OnDebugDraw() {
    if (m_ObjectType == ObjectType::Box) {
        DebugLines::Box(Position(), Host().LocalScale(), kNoRotation, m_Color);
    } else {
        DebugLines::Sphere(Position(), Length(Host().LocalScale()), m_Color);
    }
}

}  // namespace Game
