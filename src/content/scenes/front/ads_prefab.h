#pragma once

#include "content/content.h"
#include "engine/scene/scene.h"

namespace Content {

/// The adverts' root, which lasts for the whole run: the networks' manager, the facade, the rewarded-advert way in,
/// the app-open adverts, and the canvases of the loading overlay and of the cards.
Object& AddAdsPrefab(Scene& scene);

}  // namespace Content
