/*
 * Turns encoded pictures into RGBA pixels or textures, and textures into PNGs. Sizes are read and
 * checked before any pixels are decoded.
 */
#include "engine/render/picture_codec.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace Engine {
namespace {

constexpr int kChannels = 4;

void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

// stb takes the length as an int, so longer input is refused before the cast.
std::optional<Int2> PictureSize(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                               &height, &channels) ||
        width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return Int2{width, height};
}

// The limit is the smaller of `largestSide` and `kLargestSide`, and a side equal to it still
// passes.
std::optional<DecodedPicture> DecodePixels(std::string_view bytes, int largestSide) {
    const std::optional<Int2> size = PictureSize(bytes);
    const int largest = std::min(largestSide, kLargestSide);
    if (!size || size->x > largest || size->y > largest) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Puts the bottom row first, as `EncodePng` expects; the setting holds for this thread.
    stbi_set_flip_vertically_on_load_thread(1);
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, kChannels);
    if (!pixels) return std::nullopt;
    DecodedPicture picture{{width, height}, {}};
    // `channels` reports what the file had, while the buffer has the four requested, so the length
    // uses `kChannels`. The cast comes first so that the product is not computed as an int.
    picture.Pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * height * kChannels);
    stbi_image_free(pixels);
    return picture;
}

// An empty result means that the size is acceptable; the pixels themselves are not decoded here.
std::string PictureFault(std::string_view bytes, int largestSide) {
    const std::optional<Int2> size = PictureSize(bytes);
    if (!size) return "is no picture";
    const int largest = std::min(largestSide, kLargestSide);
    if (size->x > largest || size->y > largest) {
        return fmt::format("is a picture of {} × {}, larger than {} × {}", size->x, size->y, largest, largest);
    }
    return {};
}

// The lambda is `mutable` so that it can move the pixels out instead of copying them.
std::shared_ptr<Texture> MakeTexture(DecodedPicture picture, std::string name) {
    return std::make_shared<Texture>(std::move(name), picture.Size,
                                     [pixels = std::move(picture.Pixels)]() mutable { return std::move(pixels); });
}

std::shared_ptr<Texture> DecodePicture(std::string_view bytes, std::string name, int largestSide) {
    std::optional<DecodedPicture> picture = DecodePixels(bytes, largestSide);
    return picture ? MakeTexture(std::move(*picture), std::move(name)) : nullptr;
}

std::string EncodePng(Texture& texture) {
    const Int2 size = texture.Size();
    const Texture::Bytes& pixels = texture.Pixels();
    // Writing starts at the last row and steps backwards: a 2 × 3 picture has rows of 8 bytes,
    // read from offsets 16, 8 and 0.
    const int row = size.x * kChannels;
    std::string png;
    // Our rows start at the bottom; a PNG's at the top.
    stbi_write_png_to_func(&Append, &png, size.x, size.y, kChannels, pixels.data() + pixels.size() - row, -row);
    return png;
}

}  // namespace Engine
