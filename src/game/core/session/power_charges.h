#pragma once

namespace Game::PowerCharges {

/// The web, bubble and balloon charges belong to the player, not to the run: `Load` takes them from storage into
/// `GlobalContants` at start, and whoever spends or grants a charge calls `Store`, so that a quit or a kill keeps them.
void Load();
void Store();

}  // namespace Game::PowerCharges
