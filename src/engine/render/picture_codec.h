#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace Engine {

inline constexpr int kLargestSide = 4096;

/// Decoded pixels, as a texture holds them. Decoding needs no texture, so it may run on any thread.
struct DecodedPicture {
    Int2 Size{};
    Texture::Bytes Pixels;
};

/// The picture's size as its header gives it, without decoding it; empty for bytes that are no picture.
std::optional<Int2> PictureSize(std::string_view bytes);
/// Reads a picture in any common format. Empty for bytes that are not one, or for one with a side longer than
/// `largestSide`: the size is read from the header first, so a small file never grows into a huge picture.
std::optional<DecodedPicture> DecodePixels(std::string_view bytes, int largestSide = kLargestSide);
/// Why `DecodePixels` would refuse the bytes, as a phrase for the log ("is no picture"); empty when it would not.
std::string PictureFault(std::string_view bytes, int largestSide = kLargestSide);
/// A texture that holds the pixels.
std::shared_ptr<Texture> MakeTexture(DecodedPicture picture, std::string name);
/// Both of the above at once.
std::shared_ptr<Texture> DecodePicture(std::string_view bytes, std::string name, int largestSide = kLargestSide);
/// The texture's pixels as PNG bytes.
std::string EncodePng(Texture& texture);

}  // namespace Engine
