#pragma once

#include "game/game.h"

namespace Game {

/// The small advert banners take the two top corners during play. When it starts, this moves down whatever of its
/// object's children hangs from the top, so that the banners cover none of it.
class ClearOfBanners : public Component {
public:
    float BannerStrip = 84;  ///< Canvas units: a banner and a little air.

private:
    void OnStart() override;
};

}  // namespace Game
