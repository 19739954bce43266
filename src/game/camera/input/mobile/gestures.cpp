/*
 * Turns the first two fingers into zoom, rotation and pan. Zoom and rotation share `ClaimFingers`,
 * which takes slots 0 and 1 anew each frame, and compare the fingers with the frame before. Pan
 * keeps its own record of landings and lifts, since one finger is enough for it, and counts frames
 * of agreeing movement before two fingers pass as a pan.
 */
#include "game/camera/input/mobile/gestures.h"

#include "engine/ui/immediate.h"

namespace Game::Mobile {

void Gesture::Init(const TouchProcessor& processor) {
    BaseControl::Init(processor);
    Side = ControlSide::Arbitrary;
    Priority = 2;
}

void Gesture::Draw() {
    if (!HideGUI) Ui::Immediate::Box(Area(), caption);
}

void Gesture::ListFields(LayoutFields& fields) {
    BaseControl::ListFields(fields);
    fields.Field("Sensitivity", Sensitivity);
}

// Only where the fingers landed matters, so they may slide out of the area. `Active` is
// overwritten here; a caller that needs the old value must read it first.
std::optional<Vec2> Gesture::ClaimFingers() {
    const SimTouch* first = LiveTouch(0);
    const SimTouch* second = LiveTouch(1);
    Active = first && second && ContainPoint(first->StartPosition) && ContainPoint(second->StartPosition);
    TouchIndex = Active ? first->FingerId : kNoTouch;
    TouchIndexAux = Active ? second->FingerId : kNoTouch;
    if (!Active) return {};
    return second->Position - first->Position;
}

void Zoom::ListFields(LayoutFields& fields) {
    Gesture::ListFields(fields);
    fields.Field("ReverseZoom", ReverseZoom);
}

void Zoom::DetectTouches() {
    constexpr float kFollowRate = 10, kZoomPerPixel = 0.01f;
    const bool wasActive = Active;
    const float distance = Length(ClaimFingers().value_or(Vec2{}));
    ZoomDelta = 0;
    // The first frame has no earlier distance to compare with, so it only records one and the zoom
    // does not jump.
    if (!wasActive || !Active) {
        lastDistance = distance;
        return;
    }

    // At 0.02 s a frame the share is 0.2: from 100 to 150 pixels the distance eases to 110, and
    // the zoom is -0.1 at a `Sensitivity` of 1. The rest follows in later frames, as the eased
    // distance is the one kept.
    const float eased = Lerp(lastDistance, distance, Time::Delta() * kFollowRate);
    if (lastDistance > 0)
        ZoomDelta = (lastDistance - eased) * kZoomPerPixel * (ReverseZoom ? -Sensitivity : Sensitivity);
    lastDistance = eased;
}

void Rotate::DetectTouches() {
    constexpr float kGain = 20, kFollowRate = 2;
    const std::optional<Vec2> between = ClaimFingers();
    const std::optional<Vec2> before = std::exchange(lastVector, between);
    if (!between || !before) {
        RotateAngle = 0;
        return;
    }

    // Cross and dot product give the signed angle directly, with no jump where a plain angle would
    // wrap: (1, 0) to (0, 1) gives 1 and 0, a quarter turn anticlockwise.
    const float shorterArc = std::atan2(before->x * between->y - before->y * between->x, Dot(*before, *between));
    RotateAngle = Lerp(RotateAngle, Sensitivity * shorterArc * kGain, Time::Delta() * kFollowRate);
}

void Pan::ListFields(LayoutFields& fields) {
    Gesture::ListFields(fields);
    fields.Field("DoublePan", DoublePan);
}

void Pan::GameUpdate() {
    // Counts the verdict of the previous frame, before `DetectTouches` replaces it.
    CountOperations();
    DetectTouches();
}

void Pan::CountOperations() {
    constexpr int kMostOperations = 20;
    constexpr float kLeakPeriod = 0.1f;
    if (!Active) {
        OperationTimer = 0;
        Operations = 0;
        return;
    }

    OperationTimer += Time::Delta();
    if (Operating) Operations = std::min(Operations + 1, kMostOperations);
    // Frames of 0.03 s leak one on every fourth, so steady movement of two fingers counts 1, 2, 3,
    // 3, 4 and pans on the fifth.
    if (OperationTimer > kLeakPeriod) {
        OperationTimer = 0;
        Operations = std::max(Operations - 1, 0);
    }
    negTimeout -= Time::Delta();
    if (negTimeout > 0) Operations = 0;
}

void Pan::DetectTouches() {
    if (touchProcessor->GetActiveTouchCount() == 0) {
        Active = Operating = false;
        TouchIndex = TouchIndexAux = kNoTouch;
        PanPosition = offset = {};
        return;
    }

    const SimTouch& first = touchProcessor->GetTouch(0);
    const SimTouch& second = touchProcessor->GetTouch(1);
    FollowLandingsAndLifts(first, second);
    const bool hasFirst = TouchIndex != kNoTouch, hasSecond = TouchIndexAux != kNoTouch;
    Active = hasFirst || hasSecond;
    if (!Active) return;

    const Vec2 position = (hasFirst ? first : second).Position + offset;
    Operating = position != PanPosition;
    if (hasFirst != hasSecond) {
        Operations = kOperationsToPan;
    } else if (DoublePan) {
        CompareDirections(first, second);
    } else {
        Operations = 0;
    }
    PanPosition = position;
}

void Pan::FollowLandingsAndLifts(const SimTouch& first, const SimTouch& second) {
    if (first.Status == TouchStatus::End) {
        TouchIndex = kNoTouch;
        // Added to the second finger's position, this gives the first's: with them at (300, 200)
        // and (500, 260) the offset is (-200, -60).
        if (TouchIndexAux != kNoTouch) offset = first.Position - second.Position;
    }
    if (second.Status == TouchStatus::End) TouchIndexAux = kNoTouch;

    const bool firstLands = first.Status == TouchStatus::Start, secondLands = second.Status == TouchStatus::Start;
    if (!(firstLands || secondLands) || !ContainPoint(first.StartPosition)) return;
    if (firstLands) {
        TouchIndex = first.FingerId;
        offset = {};
    }
    if (secondLands) TouchIndexAux = second.FingerId;
    start0 = first.Position;
    start1 = second.Position;
}

void Pan::CompareDirections(const SimTouch& first, const SimTouch& second) {
    constexpr float kTrailRate = 10, kLeastAgreement = 0.8f, kPinchTimeout = 1;
    const auto startAfresh = [&] {
        start0 = first.Position;
        start1 = second.Position;
        offset = {};
    };

    if (negTimeout > 0) {
        startAfresh();
    } else {
        start0 = Lerp(start0, first.Position, Time::Delta() * kTrailRate);
        start1 = Lerp(start1, second.Position, Time::Delta() * kTrailRate);
        if (offset != Vec2{}) offset = start0 - start1;
    }

    // This is the cosine between the two directions, so 0.8 allows about 37 degrees. Below 0 the
    // fingers move against each other, which holds the count at 0 for a second.
    const float agreement = Dot(Normalized(first.Position - start0), Normalized(second.Position - start1));
    if (agreement < kLeastAgreement) Operating = false;
    if (agreement < 0) negTimeout = kPinchTimeout;
    if (Operations == 0) startAfresh();
}

}  // namespace Game::Mobile
