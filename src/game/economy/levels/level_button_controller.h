#pragma once

#include <algorithm>
#include <functional>

#include "game/core/profile/levels_profile.h"
#include "game/game.h"

namespace Engine::Ui {
class Button;
class Text;
}  // namespace Engine::Ui

namespace Game {

/// One level of the career's list: its number, the stars won, and greyed out until it is unlocked.
class LevelButtonController : public Component {
public:
    using LevelSelected = std::function<void(int level)>;

    std::vector<Ref<Object>> Stars;  ///< In order.
    Ref<Ui::Text> LevelText;
    Ref<Ui::Button> Button;

    void Init(LevelSelected callback, LevelInfo info, int level);
    /// The button's action.
    void SelectLevel();

    int Level() const { return level; }
    const LevelInfo& Info() const { return info; }

private:
    LevelSelected selected;
    LevelInfo info;
    int level = 0;
};

}  // namespace Game
