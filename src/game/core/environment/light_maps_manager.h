#pragma once

#include "engine/render/lighting.h"
#include "game/game.h"

namespace Game {

enum class LightingModes { Day, Night, DawnDusk };

/// One set of baked light.
class LightMapInfo {
public:
    struct Record {
        LightMap Light;
        TexturePtr Dir;  ///< May be null.
    };

    LightMapInfo(std::vector<LightMap> light, std::vector<TexturePtr> dir = {})
        : Light(std::move(light)), Dir(std::move(dir)) {}

    /// One record for each colour map, built on first use.
    const std::vector<Record>& GetLightmapData();

private:
    std::vector<LightMap> Light;
    std::vector<TexturePtr> Dir;
    std::vector<Record> data;
};

/// Holds a scene's sets of baked light and applies one of them.
class LightMapsManager : public Component {
public:
    /// The set that `Switch()` applied last; it outlives scenes.
    static inline PerRun<LightingModes> LightingMode;

    std::vector<LightMapInfo> Infos;

    /// An index without a set is ignored.
    void Switch(int index);
    /// On to the next set, and from the last to the first.
    void Switch();
};

}  // namespace Game
