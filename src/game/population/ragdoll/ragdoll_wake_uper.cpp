#include "game/population/ragdoll/ragdoll_wake_uper.h"

#include <set>

#include "engine/physics/physics.h"
#include "game/character/human.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/ragdoll/ragdoll_drowning.h"
#include "game/population/ragdoll/ragdoll_status.h"

namespace Game {
namespace {

using enum HumanBone;

constexpr float getUpTransTime = 0.05f;  ///< Seconds that the animator is given to reach the clip.
constexpr auto kFromBack = "GetUpFromBack", kFromChest = "GetUpFromChest";

}  // namespace

RagdollWakeUper& RagdollWakeUper::AttachTo(Object& hips, Template prefab) {
    if (const auto own = hips.GetInChildren<RagdollWakeUper>()) return *own;
    Object& handler = PoolManager::Instance()->GetFromPool(prefab, hips.Position(), hips.Rotation());
    handler.SetParent(hips);
    return *handler.Get<RagdollWakeUper>();
}

void RagdollWakeUper::Init(Object& rootObject, float maxHp, float currentHp, const Defence& newDefence,
                           Faction newFaction) {
    anim = GetInParents<Animator>();
    anim->SetGraph(WakeUpAnimController);
    anim->Rebind();
    rootTransform = anim->Host();
    rootTransform->GetOrAdd<RagdollBlendPass>().Owner = *this;
    mainHitEntity = rootObject.Get<HitEntity>();
    rdStatus = Get<RagdollStatus>();
    rdStatus->Init(maxHp, currentHp, newDefence, *rootTransform, newFaction);
    bodyParts.clear();
    CollectBodyParts(*rootTransform);
    knockdownTime = Time::Now();
    GoLimp();
}

void RagdollWakeUper::CollectBodyParts(const Object& parent) {
    for (const Ref<Object>& part : parent.Children()) {
        if (!part->HasTag(kUntweakable)) bodyParts.push_back({part});
        CollectBodyParts(*part);
    }
}

bool RagdollWakeUper::IsPlayer() const { return static_cast<bool>(mainHitEntity.As<Human>()); }

void RagdollWakeUper::SetRagdollWakeUpStatus(bool wakeUp) {
    if (!mainHitEntity) return;
    if (wakeUp && CurrentState == RagdollState::Ragdolled) StartGettingUp();
    if (!wakeUp && CurrentState == RagdollState::Animated) GoLimp();
}

void RagdollWakeUper::GoLimp() {
    StopAllRoutines();
    anim->SetEnabled(false);
    SetKinematic(false);
    CurrentState = RagdollState::Ragdolled;
    rdStatus->CheckWakeUpAbility();
}

void RagdollWakeUper::SetKinematic(bool kinematic) {
    for (const auto& body : rootTransform->GetAllInChildren<Rigidbody>(Inactive::Include))
        body->SetKinematic(kinematic);
}

void RagdollWakeUper::StartGettingUp() {
    for (BodyPart& part : bodyParts) part = {part.Transform, part.Transform->Position(), part.Transform->Rotation()};
    rdFeetPosition = Between(LeftToeBase, RightToeBase);
    rdHeadPosition = Bone(Head).Position();
    rdHipPosition = Bone(Hips).Position();
    rdEndTime = knockdownTime = Time::Now();
    rootIsAligned = false;
    keptOut = kZero;

    const bool onHisBack = Bone(Hips).Forward().y > 0;
    currentReplaceTime = onHisBack ? WakeUpFromBackAnimationLength : WakeUpFromChestAnimLength;
    SetKinematic(true);
    BringRootToBody();
    anim->SetEnabled(true);
    anim->SetBool(onHisBack ? kFromBack : kFromChest, true);
    CurrentState = RagdollState::BlendToAnim;
}

void RagdollBlendPass::OnInverseKinematics() {
    if (Owner) Owner->BlendIntoClip();
}

void RagdollWakeUper::OnAfterAnimation() {
    if (CurrentState != RagdollState::Animated || !standingUp) return;
    KeepOffWalls();
    KeepOutOfSolids();
}

void RagdollWakeUper::BlendIntoClip() {
    if (CurrentState != RagdollState::BlendToAnim) return;
    const float blendingFor = Time::Now() - rdEndTime - getUpTransTime;
    if (!std::exchange(rootIsAligned, true) || blendingFor <= 0) AlignRoot();
    const float amount = Clamp01(1 - blendingFor / BlendTime);
    BlendFromStoredPose(amount);
    KeepOutOfSolids();
    if (amount > 0) return;

    anim->SetBool(kFromBack, false);
    anim->SetBool(kFromChest, false);
    CurrentState = RagdollState::Animated;
    StartRoutine(StandUpLater());
}

/// The clip poses him about the root, which stayed where he fell from: brought to where he lies before the clip's
/// first pose, it never shows him back up there, not even for a frame.
void RagdollWakeUper::BringRootToBody() {
    Object& root = *rootTransform;
    root.SetPosition(WithY(rdHipPosition, GroundHeightUnder(rdHipPosition, rdHipPosition.y)));
    for (const auto& [part, position, rotation] : bodyParts) {
        if (part) part->SetPose(position, rotation);
    }
}

/// Lays the clip's first pose where the ragdoll lies. The turn comes first, since it swings the hips about the root.
void RagdollWakeUper::AlignRoot() {
    Object& root = *rootTransform;
    keptOut = kZero;
    root.SetRotation(Yaw(root.EulerAngles().y));
    const Vec3 animated = Bone(Head).Position() - Between(LeftFoot, RightFoot);
    root.Rotate(Yaw(Heading(rdHeadPosition - rdFeetPosition) - Heading(animated)));
    const Vec3 place = root.Position() + rdHipPosition - Bone(Hips).Position();
    root.SetPosition(WithY(place, GroundHeightUnder(place, root.Position().y)));
}

/// A body that lies against a wall would stand up with half of it inside: as he rises, he is stepped out from it.
/// Each pass steps him off the wall that he is deepest in, so that a corner takes two.
void RagdollWakeUper::KeepOffWalls() {
    constexpr float kClearance = 0.3f;  ///< Metres from his bones' middles.
    constexpr int kDirections = 8, kPasses = 3;
    for (int pass = 0; pass < kPasses; ++pass) {
        Vec3 deepest;
        for (const HumanBone bone : {Hips, Spine2, Head}) {
            for (int i = 0; i < kDirections; ++i) {
                const Vec3 direction = Yaw(360.0f * i / kDirections) * kForward;
                std::vector<RaycastHit> hits =
                    Physics::RaycastAll(Bone(bone).Position(), direction, kClearance, RayLayerMask);
                std::erase_if(hits, [&](const RaycastHit& hit) {
                    return hit.Collider->IsTrigger() || hit.Owner->IsWithin(*rootTransform);
                });
                if (hits.empty()) continue;
                Physics::SortNearestFirst(hits);
                const Vec3 away = -direction * (kClearance - hits.front().Distance);
                if (Length(away) > Length(deepest)) deepest = away;
            }
        }
        if (deepest == kZero) return;
        rootTransform->Move(deepest);
    }
}

/// The clip poses his limbs about a root laid on the ground, flat, and the blend swings them from where they lay:
/// either would put a hand in the pavement, a knee in the wall that he lies by or half of him in the slope of a roof.
/// Each frame he is moved out along the surface that one of his parts reaches deepest behind, looked for from above
/// each end of the part and from his hips, which lay in the open. What moved him out is given back a little each frame,
/// so that he settles where he lies again once his limbs are clear, without a jump. A shin ends under the sole, and a
/// planted foot is on the ground by right; a part deeper in than a hand's width lies across a sill, and is no reason to
/// move.
void RagdollWakeUper::KeepOutOfSolids() {
    constexpr float kAbove = 0.3f;      ///< Metres over the end of a part from which the ground under it is looked for.
    constexpr float kDeepest = 0.3f;    ///< Metres behind a surface.
    constexpr float kSettling = 0.01f;  ///< Metres a frame.
    constexpr float kSlack = 0.005f;
    constexpr int kPasses = 3;
    const Vec3 settle = keptOut * std::min(1.0f, kSettling / std::max(Length(keptOut), kSettling));
    rootTransform->Move(-settle);
    keptOut -= settle;
    // The bike that he fell onto holds him up as the pavement beside it does: the clip would lay him through it.
    const auto nearest = [&](Vec3 from, Vec3 to) -> std::optional<RaycastHit> {
        std::vector<RaycastHit> hits = Physics::RaycastAll(from, to - from, Distance(from, to), RayLayerMask);
        std::erase_if(hits, [&](const RaycastHit& hit) {
            return hit.Collider->IsTrigger() || hit.Owner->IsWithin(*rootTransform);
        });
        if (hits.empty()) return std::nullopt;
        Physics::SortNearestFirst(hits);
        return hits.front();
    };
    const Object* shins[] = {&Bone(LeftLeg), &Bone(RightLeg)};
    const auto limbs = [&] {
        std::vector<CapsuleCollider::Span> spans;
        for (const Ref<CapsuleCollider>& part : rootTransform->GetAllInChildren<CapsuleCollider>()) {
            if (!part->IsTrigger() && part->IsEnabled() && part->Host().Get<Rigidbody>())
                spans.push_back(part->WorldSpan());
        }
        return spans;
    };
    // A move out of the pavement that would take a part of him into what moves, as a car parked beside him or a bike
    // lying over him, is not made; that car is no reason to leave his hands in the pavement either.
    const auto intoWhatMoves = [&](Vec3 move) {
        for (const CapsuleCollider::Span& span : limbs()) {
            for (const Vec3 end : {span.Start, span.End}) {
                for (const RaycastHit& hit : Physics::RaycastAll(end, move, span.Radius + Length(move), RayLayerMask)) {
                    if (hit.Body && !hit.Collider->IsTrigger() && !hit.Owner->IsWithin(*rootTransform)) return true;
                }
            }
        }
        return false;
    };
    for (int pass = 0; pass < kPasses; ++pass) {
        const Vec3 hips = Bone(Hips).Position();
        Vec3 deepest;
        for (const Ref<CapsuleCollider>& part : rootTransform->GetAllInChildren<CapsuleCollider>()) {
            // His limbs, not the cloth's guards.
            if (part->IsTrigger() || !part->IsEnabled() || !part->Host().Get<Rigidbody>()) continue;
            const CapsuleCollider::Span span = part->WorldSpan();
            const Vec3 joint = part->Host().Position();
            const bool shin = std::ranges::count(shins, &part->Host()) > 0;
            for (const Vec3 end : {span.Start, span.End}) {
                const Vec3 other = end == span.Start ? span.End : span.Start;
                if (shin && Distance(end, joint) > Distance(other, joint)) continue;
                const Vec3 outwards = Length(end - hips) > kSlack ? Normalized(end - hips) : kDown;
                for (const auto& [from, to] : {std::pair{end + kUp * kAbove, end + kDown * span.Radius},
                                               std::pair{hips, end + outwards * span.Radius}}) {
                    const std::optional<RaycastHit> hit = nearest(from, to);
                    if (!hit) continue;
                    const float depth = span.Radius - Dot(end - hit->Point, hit->Normal);
                    if (depth > Length(deepest) && depth < kDeepest) deepest = hit->Normal * depth;
                }
            }
        }
        if (Length(deepest) < kSlack || intoWhatMoves(deepest)) return;
        rootTransform->Move(deepest);
        keptOut += deepest;
    }
}

float RagdollWakeUper::GroundHeightUnder(Vec3 point, float nothingThere) const {
    /// The reach is short, so that feet over the edge of a roof do not put him in the street.
    constexpr float kLift = 0.2f, kReach = 2;
    std::vector<RaycastHit> hits = Physics::RaycastAll(point + kUp * kLift, kDown, kReach, RayLayerMask);
    std::erase_if(
        hits, [&](const RaycastHit& hit) { return hit.Collider->IsTrigger() || hit.Owner->IsWithin(*rootTransform); });
    Physics::SortNearestFirst(hits);
    // Over nothing, as at the edge of a roof, he gets up at the height where he lies.
    return hits.empty() ? nothingThere : hits.front().Point.y;
}

void RagdollWakeUper::BlendFromStoredPose(float amount) {
    for (const auto& [part, position, rotation] : bodyParts) {
        if (!part) continue;
        if (part.Get() == &Bone(Hips)) part->SetPosition(Lerp(part->Position(), position, amount));
        part->SetRotation(Slerp(part->Rotation(), rotation, amount));
    }
}

Routine RagdollWakeUper::StandUpLater() {
    standingUp = true;
    co_await Seconds{currentReplaceTime};
    standingUp = false;
    DeInitRagdoll(false, true, false);
}

void RagdollWakeUper::TryWakeup() {
    constexpr float ForceWakeupTime = 10, ResistTimeout = 3;  ///< Seconds.
    constexpr float PeriodicDamage = 10;
    if (!IsPlayer() || Time::Now() - knockdownTime <= ForceWakeupTime) return;
    PushHeavyThingsAway();
    rdStatus->OnHit(DamageType::Instant, {}, PeriodicDamage, Position());
    if (Time::Now() - resistTime > ResistTimeout) StraightenLimbs();
}

void RagdollWakeUper::PushHeavyThingsAway() {
    constexpr float PushRigidbodiesRadius = 10, PushForce = 500;
    std::set<Ref<Rigidbody>> pushed;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Position(), PushRigidbodiesRadius, Layer::BigDynamic)) {
        const Ref<Rigidbody> body = collider->Body();
        if (body && pushed.insert(body).second) body->AddExplosionForce(PushForce, Position(), PushRigidbodiesRadius);
    }
}

void RagdollWakeUper::StraightenLimbs() {
    resistTime = Time::Now();
    for (const auto& body : rootTransform->GetAllInChildren<Rigidbody>()) {
        body->Host().SetLocalRotation(Slerp(body->Host().LocalRotation(), kNoRotation, 0.5f));
    }
}

void RagdollWakeUper::OnHealthChange(float damage) {
    if (!IsPlayer()) return SetRagdollWakeUpStatus(false);
    if (!mainHitEntity->Immortal) mainHitEntity->Health.Change(-damage);
}

void RagdollWakeUper::Drowning(float waterHeight) {
    if (!mainHitEntity || IsPlayer()) return;
    SetRagdollWakeUpStatus(false);
    const Ref<RagdollDrowning> floating = Bone(Hips).GetOrAdd<RagdollDrowning>();
    PoolManager::Instance()->AddBeforeReturnEvent(this,
                                                  {floating, [floating](Object&) { floating->DestroyComponent(); }});
    floating->Init(Bone(Hips), waterHeight);
}

void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly) {
    // Forgotten first: the owner's death comes back here.
    const Ref<HitEntity> owner = std::exchange(mainHitEntity, {});
    if (!owner) return;
    Object& hips = Bone(Hips);
    owner->Host().SetPose((mainObjectDead || instantly ? hips : *rootTransform).Position(), rootTransform->Rotation());
    anim->SetGraph({});
    anim->SetEnabled(false);
    CurrentState = RagdollState::Ragdolled;
    rdStatus->DeInit();
    SetupRagdollMark(hips);
    PoolManager::Instance()->ReturnToPool(this);
    mainObjectDead ? LeaveCorpse(*owner, callOnDieEvent) : ReleaseOwner(*owner);
}

void RagdollWakeUper::ReleaseOwner(HitEntity& owner) {
    owner.Health.Setup(rdStatus->Health.Current, owner.Health.Max);
    if (auto* human = dynamic_cast<Human*>(&owner)) {
        human->GetUpFromRagdoll();
    } else {
        PoolManager::Instance()->ReturnToPool(rootTransform);
    }
    owner.Host().SetActive(true);
}

void RagdollWakeUper::LeaveCorpse(HitEntity& owner, bool callOnDieEvent) {
    SetKinematic(false);
    if (callOnDieEvent) owner.OnDieEventCaller();
    if (auto* human = dynamic_cast<Human*>(&owner)) human->ScheduleCorpseRemoval();
    if (const auto* npc = dynamic_cast<HumanoidStatusNPC*>(&owner); npc && npc->RagdollDestroyTime > 0)
        PoolManager::Instance()->ReturnToPoolWithDelay(rootTransform, npc->RagdollDestroyTime);
}

}  // namespace Game
