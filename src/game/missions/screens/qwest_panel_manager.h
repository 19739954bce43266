#pragma once

#include "engine/ui/sprite.h"
#include "game/game.h"

namespace Game {

class Qwest;

/// One line of the quest list: the quest it shows, marked or not.
class QwestUIRecord : public Component {
public:
    Ref<Game::Qwest> Qwest;

    /// Makes its quest the marked one.
    void RecordClick();
    /// Gives its quest up.
    void CancelQwest();
};

/// The quest list: a line for each active quest, or, with none, the line that says so.
class QwestPanelManager : public Component {
public:
    Ui::Sprite markSprite, defaultSprite;
    /// The first is the line shown without quests; there must be one more than the most quests active at once.
    std::vector<Ref<QwestUIRecord>> Records;

    void OnPanelOpen();
    void ReloadRecords();
    void ReviewRecords();

private:
    void OnEnable() override { OnPanelOpen(); }
};

/// The setting that shows or hides the on-screen quest mark.
class QwestArrowToggle : public Component {
public:
    void Toggle(bool isChecked);
};

}  // namespace Game
