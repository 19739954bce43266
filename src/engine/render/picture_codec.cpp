#include "engine/render/picture_codec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace Engine {
namespace {

constexpr int kChannels = 4;

void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::shared_ptr<Texture> DecodePicture(std::string_view bytes, std::string name) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (bytes.empty() || !stbi_info_from_memory(data, length, &width, &height, &channels)) return nullptr;
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return nullptr;
    stbi_set_flip_vertically_on_load_thread(1);
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, kChannels);
    if (!pixels) return nullptr;
    Texture::Bytes copied(pixels, pixels + static_cast<std::size_t>(width) * height * kChannels);
    stbi_image_free(pixels);
    return std::make_shared<Texture>(std::move(name), Int2{width, height},
                                     [copied = std::move(copied)]() mutable { return std::move(copied); });
}

std::string EncodePng(Texture& texture) {
    const Int2 size = texture.Size();
    const Texture::Bytes& pixels = texture.Pixels();
    const int row = size.x * kChannels;
    std::string png;
    // Our rows start at the bottom; a PNG's at the top.
    stbi_write_png_to_func(&Append, &png, size.x, size.y, kChannels, pixels.data() + pixels.size() - row, -row);
    return png;
}

}  // namespace Engine
