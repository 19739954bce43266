/*
 * Shows a stat as a bar scaled along x with a text beside it. Changes of value redraw the bar,
 * while a pass after animation turns it to the camera and checks the distance again. Both go
 * through SetStatBarActive, which touches the children only when the state differs.
 */
#include "game/ui/displays/world_stat_bar.h"

#include "engine/render/camera.h"
#include "engine/render/effects/world_text.h"

namespace Game {

void WorldStatBar::OnStart() {
    if (!CamTrf) {
        if (const Ref<Camera> camera = Camera::Main()) CamTrf = camera->Host();
    }
    if (!TextMesh) TextMesh = GetInChildren<WorldText>(Inactive::Include);
    Children = Host().Children();
    // A value set before the start found no children to hide.
    isSetActive = Children.empty() || Children.front()->IsActiveSelf();
    UpdateDisplayValue();
}

bool WorldStatBar::IsHurt() const { return current > 0 && current < max; }

bool WorldStatBar::NearTheCamera() const {
    return CamTrf && Distance(CamTrf->Position(), Host().Position()) < NearestView;
}

void WorldStatBar::UpdateDisplayValue() {
    SetStatBarActive(IsHurt() && !NearTheCamera());
    // Past this line max is above current and current above 0, so the division cannot be by zero.
    // With 30 of 120 the share is 0.25 and the text "25/100".
    if (!IsHurt()) return;
    percentage = current / max;
    if (SpriteFrontTrf) {
        const Vec3 scale = SpriteFrontTrf->LocalScale();
        SpriteFrontTrf->SetLocalScale({percentage, scale.y, scale.z});
    }
    if (TextMesh) TextMesh->Text = fmt::format("{:.0f}{}", percentage * 100, ofHundredString);
    FaceCamera();
}

void WorldStatBar::SetStatBarActive(bool active) {
    if (active == isSetActive) return;
    for (const Ref<Object>& child : Children) child->SetActive(active);
    isSetActive = active;
}

// The camera moves every frame, the value seldom.
void WorldStatBar::OnAfterAnimation() {
    if (!IsHurt()) return;
    SetStatBarActive(!NearTheCamera());
    if (isSetActive) FaceCamera();
}

void WorldStatBar::FaceCamera() {
    if (CamTrf) Host().SetRotation(CamTrf->Rotation());
}

}  // namespace Game
