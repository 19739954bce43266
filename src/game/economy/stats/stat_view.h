#pragma once

#include "engine/ui/sprite.h"
#include "game/core/assets/base_list_scriptable.h"
#include "game/economy/stats_list.h"
#include "game/game.h"

namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game {

/// How a stat is presented.
struct StatIcon {
    Ui::Sprite Icon;
    StatsList StatType = StatsList::none;
    std::string ShowedName;
};

class StatIconList : public BaseListScriptable<StatIcon> {
public:
    /// An empty one for a stat that is not listed.
    StatIcon GetDefinition(StatsList stat);
};

/// One line about what a piece of clothing adds to a stat.
class StatView : public Component {
public:
    Ref<Ui::Image> m_Icon;
    Ref<Ui::Text> m_NameStat, m_Value;

    void SetIcon(Ui::Sprite icon);
    void SetNameStat(std::string name);
    void SetValue(float value);
};

}  // namespace Game
