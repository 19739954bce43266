#pragma once

#include <span>

#include "content/art/kit/models.h"
#include "content/art/kit/shape.h"
#include "content/art/people/skeleton.h"
#include "engine/render/mesh.h"
#include "engine/ui/sprite.h"

namespace Game {
class StuffHelper;
}

namespace Content {

/// A cape that the shop sells: the cloth's colour, and the trim of the clasps that hold it.
struct CapeStyle {
    const char* Name;
    Color Cloth, Trim;
};

std::span<const CapeStyle> CapeStyles();
/// What the cape's clothes put on the hero: a yoke behind the neck and a clasp on each shoulder. Each style has its
/// own, by which the model knows which cape to hang from it.
MeshPtr CapeClaspMesh(std::size_t style);
/// The cape hanging at rest from its clasp, for its picture.
Shape CapePictureShape(std::size_t style);
/// Its picture in the shop's list, from behind.
Ui::Sprite CapeIcon(std::size_t style, TextureBatch* together = nullptr);
/// Hangs a cloth cape behind the shoulders, clear of the jet pack, shown only while clothes put a cape's clasp on.
void AddHeroCape(Object& model, const Skeleton& skeleton, StuffHelper& stuff);

}  // namespace Content
