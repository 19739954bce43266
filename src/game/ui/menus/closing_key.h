#pragma once

#include "engine/input/key.h"
#include "game/game.h"

namespace Game {

/// Lets the key that opened a panel press the button on its object, which closes the panel again. A panel covers the
/// middle of the screen, and then the play's own keys are let go, so the key is read here by itself.
class ClosingKey : public Component {
public:
    Engine::Key Key = Engine::Key::None;

    /// Closes each such panel under `root` that shows, as its key would.
    static void CloseAllUnder(const Object& root);

private:
    void OnEnable() override;
    void OnFrame() override;

    std::int64_t enabledFrame = -1;
};

/// On a card that must stand over the play itself, such as the revive offer: the map or the list that the player
/// had opened over the play closes when the card shows.
class ClosesKeyedPanels : public Component {
    void OnEnable() override;
};

/// Lets any of its keys press the button on its object while that button is the one on top at its middle, so that a
/// card or an advert over it keeps the keys too. For screens that a keyboard player goes through, such as a dialog.
class PressingKeys : public Component {
public:
    std::vector<Engine::Key> PressedBy;

private:
    void OnEnable() override;
    void OnFrame() override;

    std::int64_t enabledFrame = -1;
};

}  // namespace Game
