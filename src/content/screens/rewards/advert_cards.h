#pragma once

#include "content/art/widgets/widget.h"

namespace Content {

/// The look of the local advert network: full-screen cards for businesses of the city and the banners, on a canvas
/// above every other. Built once on an object that lasts for the whole run.
void AddAdvertCards(Object& root);

/// The overlay that stands before a loading-screen interstitial, and the no-internet message, on a canvas of their
/// own above the menus. Both start hidden.
struct AdvertOverlays {
    Widget Loading;
    Widget InternetMessage;
};
AdvertOverlays AddAdvertOverlays(Object& root);

}  // namespace Content
