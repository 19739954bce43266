#pragma once

#include "engine/scene/component.h"

namespace Engine {

class TiledMesh;

/// A box that cuts a hole into the navigation mesh while it is live, from the end of the frame on.
class NavObstacle : public Component {
public:
    Vec3 Center;
    Vec3 Size = kOne;
    bool CarveOnlyStationary = true;  ///< Otherwise the hole follows the moving object.

private:
    void OnAfterAnimation() override;
    void OnDisable() override;
    void Carve();
    void Restore();

    Ref<TiledMesh> mesh;
    std::uint32_t hole = 0;
    Vec3 restingPosition{kLargestFloat};
    Quat restingRotation;
    float nextCarveTime = 0;
};

}  // namespace Engine
