#pragma once

#include "content/content.h"
#include "game/economy/items/game_item.h"

namespace Content {

// The shop's clothes that go over the suit, and its accessories. All fit the shared skeleton at rest.

/// A padded vest over the trunk, for `SkinSlot::ExternalBody`.
MeshPtr VestMesh();
/// Gaiters over the boots, for `SkinSlot::ExternalFoots`.
MeshPtr GaitersMesh();
/// The accessory that hangs from that point, in the point's space; throws for a point without one.
MeshPtr AccessoryMesh(SkinSlot point);

}  // namespace Content
