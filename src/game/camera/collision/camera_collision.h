#pragma once

#include <map>
#include <optional>

#include "engine/render/renderer.h"
#include "game/camera/camera_mode.h"
#include "game/core/singleton.h"

namespace Engine {
struct RaycastHit;
}

namespace Game {

enum class CollisionClass { Collision, Trigger, Ignore, IgnoreTransparent };

/// Marks a collider that the camera passes through.
class IgnoreCollision : public Component {
public:
    std::vector<Modes::Type> NeededCameraMods;  ///< Only in these modes; in all when empty.

    bool IsWorkingForCurrentCamera() const;
};

/// Marks a collider whose object fades when it is in the way. A thing with no solid collider of its own for the
/// camera's rays to meet (a pickup, which has only its trigger, or a guide mark, which has none) is found by what it
/// draws instead.
class TransparentCollision : public Component {
public:
    bool FadesAlone = false;  ///< Otherwise everything that shares its material fades with it.

    /// Those of the second kind in play, in the order they came.
    static const std::map<std::uint32_t, Ref<TransparentCollision>>& Unsolid();

    /// What its object and those below it draw, switched on or not; looked for again only when something below
    /// changed, since the camera asks every frame.
    const std::vector<Ref<Renderer>>& Drawn() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    mutable std::vector<Ref<Renderer>> drawn;
    mutable std::optional<std::uint32_t> drawnAt;  ///< The hierarchy's version when `drawn` was found.
};

/// Tells the camera modes how far out they may go. It reads the `CollisionConfig` on its object.
class CameraCollision : public Component, public Singleton<CameraCollision, Lookup::Search> {
public:
    struct Room {
        float PivotRatio;  ///< 1 where the pivot belongs, 0 at the head.
        float Distance;
    };

    bool Enabled = true;

    /// For a camera that looks along `dir` and wants to be `distance` from the pivot `cameraTarget`. The parts of
    /// `followed`, a vehicle that he is still getting into or out of among them, never pull it in.
    Room ProcessCollision(Vec3 cameraTarget, Vec3 targetHead, Vec3 dir, float distance,
                          const Object* followed = nullptr);
    /// How far a ball gets on that way before something that blocks the camera stops it; the parts of `followed`
    /// never do.
    Vec3 SweepAgainstWalls(Vec3 from, Vec3 to, float radius, const Object* followed = nullptr) const;
    /// Whether something that blocks the camera, and is no part of `followed`, stands between the two points.
    bool Hides(Vec3 from, Vec3 to, const Object* followed = nullptr) const;
    /// Whether the line between the two points passes nearer than `clearance` to something that blocks the camera,
    /// short of `to` by twice that, where the body that `to` lies in meets the ground it rests on.
    bool Grazes(Vec3 from, Vec3 to, float clearance, const Object* followed = nullptr) const;
    CollisionClass GetCollisionClass(const Collider& collider) const;
    void SetCollisionConfig(const std::string& name) { Settings().SetCameraMode(name); }

    float GetClipSpeed() const { return Settings().GetFloat("ClipSpeed"); }
    float GetReturnSpeed() const { return Settings().GetFloat("ReturnSpeed"); }
    float GetTargetClipSpeed() const { return Settings().GetFloat("TargetClipSpeed"); }
    float GetReturnTargetSpeed() const { return Settings().GetFloat("ReturnTargetSpeed"); }
    float GetRaycastTolerance() const { return Settings().GetFloat("RaycastTolerance"); }
    float GetHeadOffset() const { return Settings().GetFloat("HeadOffset"); }

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnStart() override { ControllCameraNearClipPlanes(kInfinity); }
    void OnFrame() override;
    Config& Settings() const;

    Vec3 BackOffWalls(Vec3 point, float radius, const Object* followed) const;
    /// The largest ball up to `radius` about the point that overlaps nothing moving that blocks the camera.
    float RoomAt(Vec3 point, float radius, const Object* followed) const;
    bool Blocks(const Collider& collider) const;
    float CalculateTarget(Vec3 targetHead, Vec3 cameraTarget, const Object* followed) const;
    // The three algorithms give the free distance behind the pivot; infinite when nothing is in the way.
    float SimpleCollision(Vec3 pivot, Vec3 dir, float distance, const Object* followed) const;
    float SphericalCollision(Vec3 pivot, Vec3 dir, float distance, const Object* followed) const;
    float VolumetricCollision(Vec3 pivot, Vec3 dir, float distance, const Object* followed) const;
    float NearestBlock(const std::vector<RaycastHit>& hits, const Object* followed) const;
    float NearestBlockFadingTheRest(const std::vector<RaycastHit>& hits, const Object* followed) const;
    void ControllCameraNearClipPlanes(float distance);
    /// Of the things that only look solid: those that cross the line from the camera to the head fade, and those at
    /// the lens vanish rather than fill the view.
    void FadeUnsolidThings(Vec3 eye, Vec3 head) const;
    /// Of the solid things that the camera looks through, as a lamp post, a tree's crown or a passer-by: those beside
    /// the lens fade, wherever the line to the hero runs, and those at it vanish, since either would hide a good share
    /// of the picture.
    void FadeThingsBesideTheLens(Vec3 eye) const;
    /// The vehicle that still holds the hero as he climbs in or out, the camera following him, fades whole where what
    /// it draws, as its open door, stands between the lens and his hips, his chest or his head. The camera's other
    /// fades never take it: it is solid, it is his while he sits in it, and his head, where their rays start, lies
    /// inside it.
    void FadeWhatHoldsHim(Vec3 eye, const Object& followed) const;
};

}  // namespace Game
