/*
 * Changes a mark's look through its group, image and label, leaving out whichever is not set.
 */
#include "game/ui/marks/ui_mark_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Game {

Ui::Rectangle& UIMarkViewBase::Rect() {
    // Looked up once and kept; the host must have a rectangle.
    if (!m_Rect) m_Rect = Get<Ui::Rectangle>();
    return *m_Rect;
}

void UIMarkViewBase::Hide(bool hide) {
    if (m_CanvasGroup) m_CanvasGroup->Alpha = hide ? 0.0f : 1.0f;
}

bool UIMarkViewBase::IsHidden() const { return m_CanvasGroup && m_CanvasGroup->Alpha == 0; }

Engine::Color UIMarkViewBase::IconColor() const { return m_Image ? m_Image->Color : Colors::White; }

void UIMarkViewBase::SetIconColor(Engine::Color color) {
    if (m_Image) m_Image->Color = color;
}

void UIMarkViewBase::SetIconSprite(Ui::Sprite sprite) {
    if (m_Image) m_Image->Sprite = std::move(sprite);
}

void UIMarkView::UpdateDistance(float distance) {
    // Cuts off the fraction, so 57.9 reads "57 M". The initial -1 lets a first distance of 0 be
    // written too.
    const int metres = static_cast<int>(distance);
    if (metres == lastDistance) return;
    lastDistance = metres;
    if (m_DistanceLabel) m_DistanceLabel->Value = fmt::format("{} M", metres);
}

// Replaces the icon's colour every frame, including one given by SetupMark.
void UIMarkView::OnAfterAnimation() { SetIconColor(Lerp(m_ColorA, m_ColorB, m_Curve.Evaluate(Time::RealNow()))); }

}  // namespace Game
