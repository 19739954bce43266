#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace Engine {

/// Reads a picture in any common format. Empty for bytes that are not one, or for one larger than `kLargestSide`.
std::shared_ptr<Texture> DecodePicture(std::string_view bytes, std::string name);
/// The texture's pixels as PNG bytes.
std::string EncodePng(Texture& texture);

inline constexpr int kLargestSide = 4096;

}  // namespace Engine
