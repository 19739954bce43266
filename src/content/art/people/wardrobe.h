#pragma once

#include "content/art/kit/models.h"
#include "content/art/kit/shape.h"
#include "content/content.h"
#include "engine/ui/sprite.h"
#include "game/economy/items/game_item.h"

namespace Content {

// The shop's clothes that go over the suit, and its accessories. All fit the shared skeleton at rest.

Shape VestShape();
Shape GaitersShape();
/// Throws for a point without one.
Shape AccessoryShape(SkinSlot point);
/// The shop's picture of a piece of clothing or an accessory, drawn from its model.
Ui::Sprite WardrobeIcon(std::string name, Shape model, TextureBatch* together = nullptr);

/// A padded vest over the trunk, for `SkinSlot::ExternalBody`.
MeshPtr VestMesh();
/// Gaiters over the boots, for `SkinSlot::ExternalFoots`.
MeshPtr GaitersMesh();
/// The accessory that hangs from that point, in the point's space; throws for a point without one.
MeshPtr AccessoryMesh(SkinSlot point);

}  // namespace Content
