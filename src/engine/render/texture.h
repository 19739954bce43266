#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace Engine {

/// A picture to draw with, shared by `std::shared_ptr`. It holds plain pixels and needs no GL context.
class Texture : public Tracked {
public:
    /// Red, green, blue and alpha (not premultiplied), the bottom row first.
    using Bytes = std::vector<std::uint8_t>;
    using Maker = std::function<Bytes()>;

    /// `maker` runs when the pixels are first needed, so a run that draws nothing never pays for them.
    Texture(std::string name, Int2 size, Maker maker) : name(std::move(name)), size(size), maker(std::move(maker)) {}

    bool Repeats = false;
    bool HasMipmaps = true;

    const std::string& Name() const { return name; }
    Int2 Size() const { return size; }
    const Bytes& Pixels() {
        if (maker && !isMade) pixels = maker();
        isMade = true;
        return pixels;
    }
    /// For changing the pixels in place. They are kept from then on.
    Bytes& Edit() {
        Pixels();
        maker = {};
        ++version;
        return pixels;
    }
    /// Lets go of pixels that the maker can make again, once a copy of them is drawn with.
    void ForgetPixels() {
        if (!maker) return;
        Bytes().swap(pixels);
        isMade = false;
    }
    /// For a picture that a camera draws into, whose pixels are lost.
    void Resize(Int2 newSize) {
        if (newSize == size) return;
        size = newSize;
        maker = {};
        Bytes().swap(pixels);
        ++version;
    }
    /// Grows with every edit.
    int Version() const { return version; }

private:
    std::string name;
    Int2 size;
    Maker maker;
    Bytes pixels;
    bool isMade = false;
    int version = 0;
};

}  // namespace Engine
