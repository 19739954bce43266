#pragma once

#include "content/art/vehicles/two_wheelers/two_wheeler_styles.h"
#include "engine/render/renderer.h"

namespace Content {

/// The objects of a two-wheeler's model, all children of the object that it was added to.
struct TwoWheelerModel {
    Ref<Object> Body;
    /// "Handlebar": the bars, the fork and what rides on them, on the steering head. It steers about its own z.
    Ref<Object> Handlebar;
    Ref<Object> LeftGrip, RightGrip;       ///< On the handlebar.
    Ref<Object> Crank;                     ///< A bicycle's, on its axle; it pedals about x.
    std::vector<Ref<Object>> BrakeLights;  ///< Inactive until it brakes.
    std::vector<Ref<Renderer>> Painted;    ///< Their first material is the paint.
};

/// Without the wheels, which follow their colliders.
TwoWheelerModel AddTwoWheelerModel(Object& parent, const TwoWheelerStyle& style, Color paint);
inline TwoWheelerModel AddTwoWheelerModel(Object& parent, const TwoWheelerStyle& style) {
    return AddTwoWheelerModel(parent, style, style.Paint);
}
/// About its own middle, rolling about x.
MeshPtr TwoWheelerWheelMesh(const TwoWheelerStyle& style, bool front);

}  // namespace Content
