#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/render/triangle_list.h"

namespace Engine {
class Camera;
class Object;
}  // namespace Engine

/// The interface as a whole: all canvases and the immediate-mode layer.
namespace Engine::Ui {

/// What to draw right after `camera`; with none, what lies over all cameras. Valid until the next call.
const TriangleList& Paint(Ref<Camera> camera = {});

/// The objects whose graphics catch pointers at a pixel, the topmost first.
std::vector<Ref<Object>> ObjectsAt(Vec2 pixel);
/// Every shown object whose graphics catch pointers, the topmost first.
std::vector<Ref<Object>> PointerCatchers();

/// Gives every pointer held on `from` to `to`, which hears it go down where it is now (already dragging, if it was) and
/// then the drag. For a control that takes another's place under the finger, such as a stick when the panel changes.
void HandOverPointers(const Object& from, Object& to);

/// Brings all rectangles up to date. It happens by itself in every frame, just before drawing.
void LayOut();

}  // namespace Engine::Ui
