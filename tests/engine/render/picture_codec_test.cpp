/*
 * Checks that a picture's size is judged from its header, before any pixels are decoded. Png
 * encodes real pictures, while PngHeader makes only a header and padding, so that huge sizes cost
 * nothing to test. The table runs PictureFault and DecodePixels over the same bytes and expects
 * them to agree.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/render/picture_codec.h"

namespace Testing {
namespace {

using namespace Engine;

std::string Png(Int2 size) {
    Texture picture("p", size, [size] { return Texture::Bytes(static_cast<std::size_t>(size.x) * size.y * 4, 90); });
    return EncodePng(picture);
}

/// The first bytes of a PNG that claims a size, as a small download may: decoding it would take width × height × 4.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The length is given because the text begins with zero bytes, where a plain literal would
    // end.
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (const std::uint32_t side : {width, height}) {
        // The high byte goes first: 4096 becomes 00 00 10 00.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((side >> shift) & 0xff);
    }
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes + std::string(64, '\0');
}

TEST(PictureCodec, TheSizeIsCheckedFromTheHeaderBeforeDecoding) {
    struct Case {
        std::string bytes;
        int largestSide;
        const char* fault;
    };
    const std::string small = Png({8, 4});
    const Case cases[] = {
        {small, 512, ""},
        {Png({600, 2}), 512, "is a picture of 600 × 2, larger than 512 × 512"},
        {Png({600, 2}), kLargestSide, ""},
        {PngHeader(4096, 4096), 512, "is a picture of 4096 × 4096, larger than 512 × 512"},
        {PngHeader(5000, 1), 100000, "is a picture of 5000 × 1, larger than 4096 × 4096"},
        {"<html>", 512, "is no picture"},
        {"", 512, "is no picture"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(PictureFault(each.bytes, each.largestSide), each.fault) << each.bytes.size();
        EXPECT_EQ(DecodePixels(each.bytes, each.largestSide).has_value(), std::string(each.fault).empty());
    }
    const std::optional<DecodedPicture> decoded = DecodePixels(small, 512);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Size, (Int2{8, 4}));
    EXPECT_EQ(decoded->Pixels.size(), 8u * 4 * 4);
    // A sound header does not promise pixels, so decoding itself must also report failure.
    EXPECT_FALSE(DecodePixels(small.substr(0, small.size() / 2), 512)) << "a torn file whose header reads";
}

}  // namespace
}  // namespace Testing
