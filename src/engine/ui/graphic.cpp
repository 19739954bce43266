/*
 * Works out a fade's alpha afresh on each request from its two ends and a start time, so nothing
 * has to advance it frame by frame.
 */
#include "engine/ui/graphic.h"

namespace Engine::Ui {
namespace {

float Clock(bool inRealTime) { return inRealTime ? Time::RealNow() : Time::Now(); }

}  // namespace

Rectangle& Graphic::Frame() const {
    if (!frame) frame = Host().GetOrAdd<Rectangle>();
    return *frame;
}

float Graphic::RenderAlpha() const {
    const float passed = Clock(fade.InRealTime) - fade.Start;
    return fade.Seconds <= 0 || passed >= fade.Seconds ? fade.To : Lerp(fade.From, fade.To, passed / fade.Seconds);
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool inRealTime) {
    // RenderAlpha still reads the old fade here, so one begun midway carries on from the alpha now
    // showing.
    fade = {RenderAlpha(), alpha, Clock(inRealTime), seconds, inRealTime};
}

}  // namespace Engine::Ui
