#include "game/camera/modes/chase_camera_mode.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/camera_math.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/debug/debug_draw.h"
#include "game/camera/input/desktop_controls.h"
#include "game/camera/input/input_manager.h"
#include "game/character/player/player_manager.h"

namespace Game {

void ChaseCameraMode::Init() {
    // What the rig last followed may be gone: a wreck, say, or a ragdoll.
    if (!Target) Target = PlayerManager::Instance()->Player->Host();
    CameraMode::Init();
    if (LerpFromLastPos) targetPos = Target->Position();
    lastTargetPos = targetPos;
    springVelocity = kZero;
    SorelCamera->PictureTurn = kNoRotation;
    if (!PlayerOwnsView()) Eye().LookAt(cameraTarget);
    // The walls are looked for along the view as the camera now has it, not as this mode last left it.
    placedForward = Eye().Forward();
    targetFilter.Reset(Target->Position());
    resetTimeout = 0;
    wallReach = kInfinity;
    pitchedByPlayer = false;
    Game::DebugDraw::Enabled = true;
}

void ChaseCameraMode::OnActivate() { config->SetCameraMode(DefaultConfiguration); }

void ChaseCameraMode::Reset() { activateTimeout = PlayerOwnsView() ? 0 : 1; }

bool ChaseCameraMode::PlayerOwnsView() const { return Mouse::IsLocked() || DesktopControls::PlaysByMouse(); }

void ChaseCameraMode::FollowTarget(Vec3 goal) {
    debugRing.Update(dbgRing, config->GetVector2("DeadZone"), targetPos, Eye().Forward());
    lastTargetPos = targetPos;
    targetPos = SmoothDamp(targetPos, BeyondDeadZone(targetPos, goal), springVelocity, config->GetFloat("Spring"),
                           Time::Delta());
}

void ChaseCameraMode::UpdateCollision(float wantedDistance) {
    const auto room = collision->ProcessCollision(targetPos + GetOffsetPos(), GetTargetHeadPos(), placedForward,
                                                  wantedDistance, &Carrier());
    // A camera that is pushed in also draws its pivot towards the head.
    const float ratio =
        wantedDistance > 0 ? std::min(room.PivotRatio, room.Distance / wantedDistance) : room.PivotRatio;
    EaseDistance(room.Distance);
    const float smoothing =
        currCollisionTargetDist > ratio ? collision->GetTargetClipSpeed() : collision->GetReturnTargetSpeed();
    currCollisionTargetDist =
        SmoothDamp(currCollisionTargetDist, ratio, collisionTargetVelocity, smoothing, Time::Delta());
}

void ChaseCameraMode::ReadResetInput() {
    constexpr float kBriefHold = 0.1f;
    if (InputManager->GetInput(InputType::Reset, false)) activateTimeout = kBriefHold;
}

void ChaseCameraMode::RotateCamera(Vec2 look) {
    rotationInput = look != Vec2{};
    rotationInputTimeout = rotationInput ? 0 : rotationInputTimeout + Time::Delta();
    if (rotationInput && PlayerOwnsView()) activateTimeout = 0;
    rot = Math::ToSpherical(Eye().Forward()) +
          look * Vec2(config->GetFloat("RotationSpeedX"), config->GetFloat("RotationSpeedY"));
    rot.y = -Clamp(-rot.y * kRadToDeg, config->GetFloat("RotationYMin"), config->GetFloat("RotationYMax")) * kDegToRad;
    // Steep only by his own hand: the rig may tilt the view as far after a diving flight, and then it is not his.
    if (look.y != 0) pitchedByPlayer = true;
    if (std::abs(rot.y) <= kSteepPitch) pitchedByPlayer = false;
}

void ChaseCameraMode::UpdateDistance() {
    const Vec3 toHead = GetTargetHeadPos() - Target->Position();
    cameraTarget = ShownTargetPos() + Lerp(toHead, GetOffsetPos(), currCollisionTargetDist);
}

/// The distance gives way once a physics step, but the mouse can swing the camera into a wall within a frame.
void ChaseCameraMode::KeepViewClear() {
    constexpr float kPivotClearance = 0.25f;
    constexpr float kReleaseSpeed = 14;  ///< Metres a second.
    constexpr float kSlack = 0.001f;
    constexpr float kKneeHeight = 0.5f;
    if (!Target) return;
    const Object* followed = &Carrier();
    // From the middle of his body: a ragdoll has no head at the usual height, and that place may lie in an overhang
    // or beyond a wall that he lies against, as may a point above his hips.
    const Bounds body = BodyBounds();
    Vec3 middle = body.IsEmpty() ? Target->Position() + kUp * kKneeHeight : body.Center();
    // A body that tumbles over a roof's edge has the middle of its box under the edge and his chest on top of it: the
    // pivot rises from his chest then, or it would stand where he cannot be seen from.
    if (const std::optional<Vec3> chest = Chest(); chest && collision->Hides(middle, *chest, followed)) middle = *chest;
    const Vec3 head = collision->SweepAgainstWalls(middle, GetTargetHeadPos(), kPivotClearance, followed);
    // Raised high over a vehicle, the pivot may stand beyond a sign or an eave that hides it: it rises only as far as
    // it still sees the one it follows.
    const Vec3 raised = collision->SweepAgainstWalls(head, cameraTarget, kPivotClearance, followed);
    const Vec3 pivot = MoveTowards(head, raised, SeenReach(head, raised));
    const Vec3 wanted = Eye().Position() + pivot - cameraTarget;
    const float free = Distance(pivot, collision->SweepAgainstWalls(pivot, wanted, kLensClearance, followed));

    wallReach += kReleaseSpeed * Time::Delta();
    if (free < Distance(pivot, wanted) - kSlack) wallReach = std::min(wallReach, free);
    wallReach = std::min(wallReach, SeenReach(pivot, MoveTowards(pivot, wanted, wallReach)));
    const Vec3 eye = OutOfBody(OutOfSeeThroughBodies(pivot, MoveTowards(pivot, wanted, wallReach)));
    Eye().SetPosition(eye);

    // A man's model is hidden once the lens is within his reach of his axis; a body that lies has no such axis, and
    // only a lens in one of its limbs is in it.
    const bool isInTarget = FallenBody()
                                ? std::ranges::any_of(Physics::OverlapSphere(eye, kSlack),
                                                      [&](const Ref<Collider>& part) {
                                                          return !part->IsTrigger() && part->Host().IsWithin(*Target);
                                                      })
                                : InHisReach(eye);
    hider.HideOnly(isInTarget ? Target : Ref<Object>());
    placedForward = Eye().Forward();
    KeepTargetInFrame();
}

/// The view looks past him from above his head: pulled in close, or left behind by a fast fall, the camera would see
/// only what is beyond him. Then the picture shifts, as a lens does, just enough to have his chest well inside it; the
/// camera itself keeps its aim, which the hero's moves, his guns and his vehicles steer by. Only a chest behind the
/// lens, or so far beside it that no shift would make a picture of it, or where every shift that keeps him in it would
/// reach into a wall, turns the picture about the lens (`Camera::PictureTurn`), and the aim stays where it is.
void ChaseCameraMode::KeepTargetInFrame() {
    constexpr float kFramed = 0.5f;     ///< Of the picture's size, about its middle.
    constexpr float kMostShift = 0.5f;  ///< Of the picture's size, along either side.
    constexpr float kInside = 0.1f;     ///< Of the picture's size, along each border: well inside it.
    constexpr float kSlack = 0.01f;
    constexpr float kWidestShifted = 0.26f;  ///< Of the way to him along the view: 75 degrees off its middle.
    SorelCamera->LensShift = {};
    SorelCamera->PictureTurn = kNoRotation;
    if (PlayerPitchedSteeply() || IsOrthoCamera()) return;
    std::optional<Vec3> chest = Chest();
    // Being seated, he has put his colliders away and the vehicle stands for him in the sight lines; the picture is
    // still his.
    if (&Carrier() != Target.Get()) {
        if (const std::optional<Vec3> his = ChestOf(SolidParts(*Target))) chest = his;
    }
    if (!chest) return;
    const Vec3 toChest = *chest - Eye().Position();
    if (Length(toChest) < kSlack) return;
    const Vec3 seen = Normalized(Eye().DirectionToLocal(toChest));
    const Vec2 where = seen.z > kSlack ? Vec2(SorelCamera->WorldToViewport(*chest)) : Vec2(kInfinity);
    const Vec2 framed = glm::clamp(where, Vec2(0.5f - kFramed / 2), Vec2(0.5f + kFramed / 2));
    // Kept level, each turn lands him a little off where it aimed, the more so the further it turns: a few bring him
    // to the edge of the picture's middle, or into its middle from behind the lens.
    const auto turnToHim = [&] {
        constexpr int kTurns = 4;
        Camera& lens = *SorelCamera;
        for (int turn = 0; turn < kTurns; ++turn) {
            Vec3 aim = lens.PictureForward();
            if (Dot(aim, toChest) > kSlack * Length(toChest)) {
                const Vec2 at = Vec2(lens.WorldToViewport(*chest));
                const Vec2 goal = glm::clamp(at, Vec2(0.5f - kFramed / 2), Vec2(0.5f + kFramed / 2));
                if (Distance(at, goal) < kSlack) break;
                aim = lens.ViewportToWorld({goal, 1}) - lens.Position();
            }
            const Quat toward = FromToRotation(Normalized(aim), Normalized(toChest));
            lens.PictureTurn = Inverse(lens.Rotation()) * LookRotation(toward * lens.PictureForward());
        }
    };
    // Nobody aims or steers by the view of a body on the ground, and one pressed close to it would have to shift the
    // picture by more than a screen: the view turns, just enough.
    if (seen.z > kWidestShifted && FallenBody()) return turnToHim();
    if (const Vec2 needed = glm::abs(framed - where);
        seen.z > kWidestShifted && std::max(needed.x, needed.y) <= kMostShift) {
        // A shifted picture reaches further to one side at the lens: pressed to a wall, less of a shift, or none,
        // keeps the inside of the wall out of it. A corner that he does not see while he sees the lens lies in or
        // round a wall; one that the lens does not see lies in one. What hides the lens from him, as a bike fallen
        // across him, says nothing of the walls at the lens, and a corner already hidden without a shift, as by a
        // car beside him, is not the shift's doing.
        const Object* followed = &Carrier();
        const Vec3 lens = Eye().Position();
        const bool seesLens = !collision->Hides(*chest, lens, followed);
        constexpr Vec2 kCorners[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        const auto hidden = [&](Vec2 corner) {
            const Vec3 edge = SorelCamera->ViewportToWorld({corner, SorelCamera->NearClip});
            return std::pair{collision->Hides(lens, edge, followed),
                             seesLens && collision->Hides(*chest, edge, followed)};
        };
        std::array<std::pair<bool, bool>, std::size(kCorners)> hiddenUnshifted{};
        for (std::size_t i = 0; i < std::size(kCorners); ++i) hiddenUnshifted[i] = hidden(kCorners[i]);
        const auto clear = [&] {
            for (std::size_t i = 0; i < std::size(kCorners); ++i) {
                const auto [fromLens, fromHim] = hidden(kCorners[i]);
                if ((fromLens && !hiddenUnshifted[i].first) || (fromHim && !hiddenUnshifted[i].second)) return false;
            }
            return true;
        };
        // Less of a shift leaves him nearer the border: one that leaves him at it, or beyond, has lost him.
        const auto keepsHim = [&] {
            const Vec2 at = Vec2(SorelCamera->WorldToViewport(*chest));
            return std::min(at.x, at.y) >= kInside && std::max(at.x, at.y) <= 1 - kInside;
        };
        for (float share = 1; share > kSlack; share /= 2) {
            SorelCamera->LensShift = (framed - where) * share;
            if (!keepsHim()) break;
            if (clear()) return;
        }
        // No shift that keeps him in the picture keeps out of the walls: a turn about the lens keeps the picture's
        // reach where it is.
        SorelCamera->LensShift = {};
    }
    turnToHim();
}

/// The vehicle that he is still getting out of, when the camera already follows his hips, is his as long as he sits in
/// it.
const Object& ChaseCameraMode::Carrier() const {
    const Object* carrier = &*Target;
    for (Ref<Object> up = Target->Parent(); up; up = up->Parent()) {
        if (up->Get<Rigidbody>()) carrier = &*up;
    }
    return *carrier;
}

Bounds ChaseCameraMode::BodyBounds() const {
    // Being seated, he has put his own colliders away: the vehicle stands for him.
    for (const Object* owner : {static_cast<const Object*>(Target.Get()), &Carrier()}) {
        Bounds body;
        for (const Ref<Collider>& part : owner->GetAllInChildren<Collider>()) {
            if (!part->IsTrigger() && part->IsEnabled()) body.Include(part->WorldBounds());
        }
        if (!body.IsEmpty()) return body;
    }
    // Pulling himself up a ledge, he has put them away with nothing to carry him: his body is still where they are.
    Bounds body;
    for (const Ref<Collider>& part : SolidParts(*Target)) body.Include(part->WorldBounds());
    return body;
}

std::vector<Ref<Collider>> ChaseCameraMode::SolidParts(const Object& body) {
    // A hero who pulls himself up a ledge has his collider switched off, but not his body.
    std::vector<Ref<Collider>> parts;
    for (const bool enabledOnly : {true, false}) {
        for (const Ref<Collider>& part : body.GetAllInChildren<Collider>()) {
            if (!part->IsTrigger() && (part->IsEnabled() || !enabledOnly)) parts.push_back(part);
        }
        if (!parts.empty()) break;
    }
    return parts;
}

std::optional<Vec3> ChaseCameraMode::Chest() const {
    std::vector<Ref<Collider>> parts = SolidParts(*Target);
    // One who is being seated has put his away too: the vehicle that carries him stands for him.
    const Object& carrier = Carrier();
    if (&carrier != Target.Get() && std::ranges::none_of(parts, &Collider::IsEnabled)) {
        std::vector<Ref<Collider>> vehicle;
        for (const Ref<Collider>& part : carrier.GetAllInChildren<Collider>()) {
            if (!part->IsTrigger() && part->IsEnabled()) vehicle.push_back(part);
        }
        if (!vehicle.empty()) parts = std::move(vehicle);
    }
    return ChestOf(parts);
}

std::optional<Vec3> ChaseCameraMode::ChestOf(const std::vector<Ref<Collider>>& parts) const {
    constexpr float kChestHeight = 0.63f;  ///< Of the body's height.
    constexpr float kSlack = 0.01f;
    constexpr float kBuried = 100;  ///< Metres added to the way to a part whose middle is in a wall.
    if (parts.empty()) return std::nullopt;
    Bounds body;
    for (const Ref<Collider>& part : parts) body.Include(part->WorldBounds());
    const Vec3 middle = Vec3{body.Center().x, Lerp(body.Min.y, body.Max.y, kChestHeight), body.Center().z};
    // A body that lies bent over a hedge or a rail has the middle of its box in the air or in the hedge: then the
    // middle of his part nearest to it is what the camera looks for, of those that are not pressed into the hedge.
    const auto touches = [&](Vec3 point, bool his) {
        return std::ranges::any_of(Physics::OverlapSphere(point, kSlack), [&](const Ref<Collider>& other) {
            return his ? std::ranges::count(parts, other) > 0
                       : !other->Host().IsWithin(*Target) && std::ranges::count(parts, other) == 0 &&
                             collision->GetCollisionClass(*other) == CollisionClass::Collision;
        });
    };
    if (touches(middle, true) && !touches(middle, false)) return middle;
    Vec3 chest = middle;
    float nearest = kInfinity;
    for (const Ref<Collider>& part : parts) {
        const Vec3 centre = part->WorldBounds().Center();
        const float away = Distance(centre, middle) + (touches(centre, false) ? kBuried : 0);
        if (away < nearest) chest = centre, nearest = away;
    }
    return chest;
}

/// The pivot stands above his head, so a wall that leaves it in sight may still hide him: then the camera comes in
/// along its line until it sees his chest. It sees him with room to spare where the pivot does: a lens that the edge
/// of a wall only just leaves him to loses him to the millimetres that his body settles by before the picture is drawn.
float ChaseCameraMode::SeenReach(Vec3 pivot, Vec3 eye) const {
    constexpr int kHalvings = 6;
    constexpr float kSightClearance = 0.05f;  ///< Metres between the line to his chest and any wall it passes.
    const std::optional<Vec3> seenChest = Chest();
    if (!seenChest) return kInfinity;
    const Vec3 chest = *seenChest;
    const Object* followed = &Carrier();
    const auto sees = [&](Vec3 from, bool clearly) {
        return !collision->Hides(from, chest, followed) &&
               !(clearly && collision->Grazes(from, chest, kSightClearance, followed));
    };
    if (!sees(pivot, false)) return kInfinity;
    const bool clearly = sees(pivot, true);
    if (sees(eye, clearly)) return kInfinity;
    float seen = 0, hidden = 1;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (seen + hidden) / 2;
        (sees(Lerp(pivot, eye, middle), clearly) ? seen : hidden) = middle;
    }
    return seen * Distance(pivot, eye);
}

/// From his feet to where his head stands, whatever stops the pivot above him: the camera steps out of that reach and
/// hides him inside it by one measure, or it would hide a man that it believes it has stepped away from.
bool ChaseCameraMode::InHisReach(Vec3 eye) const {
    return Distance(eye, ClosestPointOnSegment(eye, Target->Position(), GetTargetHeadPos())) < kBodyRadius;
}

/// Pressed against a wall or the ground, the camera would end up in the body it follows, a hero or a vehicle: it
/// steps out of him, away from his middle, to one side, over him or past him, whichever way there is room; where there
/// is none about his head, it steps out from his middle.
Vec3 ChaseCameraMode::OutOfBody(Vec3 eye) const {
    constexpr float kSlack = 0.01f;
    const Object* followed = &Carrier();
    Bounds body = BodyBounds();
    if (body.IsEmpty()) return eye;
    const auto touched = Physics::OverlapSphere(eye, kLensClearance);
    const auto touches = [&](const Collider& part) {
        return std::ranges::any_of(touched, [&](const Ref<Collider>& other) { return other.Get() == &part; });
    };
    // A man on foot, or a bike under its rider, is thinner than the room that the camera needs beside him: nearer
    // his axis than that, it would hide his model and show the inside of his head. So is a man at the door of the
    // vehicle that already carries him, climbing into a helicopter's cabin.
    const Vec3 feet = Target->Position(), head = GetTargetHeadPos();
    const bool inHim = InHisReach(eye);
    if (!inHim && std::ranges::none_of(touched, [&](const Ref<Collider>& part) {
            return !part->IsTrigger() && part->Host().IsWithin(*followed);
        }))
        return eye;
    // The vehicle that he still sits in, or stands at the door of, grows the box by its parts that touch him or the
    // camera: it may look at him through that vehicle, but never from inside it.
    if (followed != Target.Get()) {
        const Bounds him = body.Expanded(kLensClearance);
        for (const Ref<Collider>& part : followed->GetAllInChildren<Collider>()) {
            if (part->IsTrigger() || !part->IsEnabled() || part->Host().IsWithin(*Target)) continue;
            const Bounds bounds = part->WorldBounds();
            if (bounds.Intersects(him) || touches(*part)) body.Include(bounds);
        }
    }
    if (!inHim && !body.Expanded(kLensClearance).Contains(eye)) return eye;

    const Bounds solid = body.Expanded(kLensClearance + kSlack);
    // Out of the box of the vehicle that carries him, it must not step into the room that he needs beside it, at its
    // door, either.
    Bounds clear = solid;
    if (inHim || followed != Target.Get()) {
        const Vec3 reach{kBodyRadius + kSlack};
        clear.Include(feet - reach);
        clear.Include(head + reach);
    }
    Vec3 away = Horizontal(eye - body.Center());
    if (Length(away) < kSlack) away = Horizontal(-Eye().Forward());
    const Vec3 side = Normalized(Horizontal(Eye().Right()));
    Vec3 best = eye;
    float bestShare = -1;
    away = Normalized(away);
    // Out of a car's box the camera may come round the corner of a house that he stands at: another way out that
    // still sees him is better.
    const std::optional<Vec3> chest = Chest();
    std::optional<Vec3> blind;
    // A man also over what stands beside him, as the roof of a car, or past him where he stands in a gap; a
    // vehicle's box has its sides and its top for that.
    const auto raised = [](Vec3 way) { return Normalized(way + kUp); };
    const Vec3 past[] = {Normalized(side - away), Normalized(-side - away)};
    std::vector<Vec3> ways = {away, Normalized(away + side), Normalized(away - side), side, -side, kUp};
    if (inHim) {
        for (const Vec3& way : {away, Normalized(away + side), Normalized(away - side), side, -side})
            ways.push_back(raised(way));
        ways.insert(ways.end(), {past[0], past[1], raised(past[0]), raised(past[1])});
    }
    ways.push_back(-away);
    // Clear of the room that he needs if there is a way, else at least out of his solid parts.
    const auto leave = [&](Vec3 from, bool keepBest) -> std::optional<Vec3> {
        for (const Bounds* box : {&std::as_const(clear), &solid}) {
            for (const Vec3& way : ways) {
                if (way == kZero) continue;
                // Out of the box along that way.
                float reach = kInfinity;
                for (int axis = 0; axis < 3; ++axis) {
                    if (std::abs(way[axis]) < kSlack) continue;
                    const float edge = way[axis] > 0 ? box->Max[axis] : box->Min[axis];
                    reach = std::min(reach, (edge - from[axis]) / way[axis]);
                }
                const Vec3 goal = from + way * reach;
                const Vec3 reached = collision->SweepAgainstWalls(from, goal, kLensClearance, followed);
                if (Distance(reached, goal) < kSlack) {
                    if (!chest || !collision->Hides(reached, *chest, followed)) return reached;
                    if (!blind) blind = reached;
                    continue;
                }
                const float share = Distance(from, reached) / reach;
                if (keepBest && (box == &solid || !inHim) && share > bestShare) best = reached, bestShare = share;
            }
            if (blind) return *blind;
            if (!inHim) break;
        }
        return std::nullopt;
    };
    if (const std::optional<Vec3> out = leave(eye, true)) return *out;
    // Hanging under the eaves at the top of a wall, the camera above his head has roof over it and at its sides: from
    // the middle of his body, below the eaves, there is a way out.
    if (inHim || solid.Contains(best)) {
        if (const std::optional<Vec3> out = leave(body.Center(), false)) return *out;
    }
    return best;
}

/// The camera looks through a see-through body, as the vehicle that he walks round to its door, but never stands
/// inside one: there it comes in along its line to the body's near side.
Vec3 ChaseCameraMode::OutOfSeeThroughBodies(Vec3 pivot, Vec3 eye) const {
    const auto isSeeThroughBody = [&](const Collider& part) {
        return !part.IsTrigger() && collision->GetCollisionClass(part) == CollisionClass::IgnoreTransparent &&
               part.Host().GetInParents<Rigidbody>();
    };
    for (const Ref<Collider>& part : Physics::OverlapSphere(eye, kLensClearance)) {
        if (!isSeeThroughBody(*part)) continue;
        for (const RaycastHit& hit : Physics::RaycastAll(pivot, eye - pivot, Distance(pivot, eye))) {
            if (hit.Collider == part) eye = MoveTowards(pivot, eye, std::max(hit.Distance - kLensClearance, 0.0f));
        }
    }
    return eye;
}

void ChaseCameraMode::HoldBehindTarget(float elevation) {
    activateTimeout -= Time::Delta();
    if (activateTimeout > 0 || std::exchange(placeBehind, false))
        rot = {TargetHeading(), elevation}, pitchedByPlayer = false;
}

bool ChaseCameraMode::HasIdledFor(float timeout) {
    constexpr float kJustTurned = 0.1f;
    resetTimeout = rotationInputTimeout < kJustTurned ? timeout : resetTimeout - Time::Delta();
    return resetTimeout <= 0;
}

}  // namespace Game
