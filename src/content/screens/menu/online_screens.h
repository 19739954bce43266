#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class MenuPanelManager;
}

// The screens of the online services: consent, connectivity, promotions, rating and following us.

namespace Content {

/// The online services that last for the whole run, on the splash's persistent root beside the adverts.
void AddOnlineServices(Object& root);
/// The consent panel of the first screen; `switchScene` leads on once the player has accepted.
void AddPrivacyConsent(Widget canvas, Object& switchScene);
/// The toast, the follow-us card, the promo cards and the more-apps list, on the menu's home panel.
void AddMenuPromotions(Widget canvas, MenuPanelManager& panels, Widget home);
/// The stars, their review button and the thanks; hidden until something offers it.
Widget AddRateUsPopup(Widget canvas);

}  // namespace Content
