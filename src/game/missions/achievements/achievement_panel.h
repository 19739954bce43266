#pragma once

#include "engine/ui/sprite.h"
#include "game/game.h"

namespace Engine::Ui {
class Image;
class Slider;
class Text;
}  // namespace Engine::Ui

namespace Game {

class Achievement;

/// What a list shows of one achievement. Without `showFullInfo` only its name, description and icon.
struct AchievmentInfo {
    std::string id = "NoNameAchievment";
    std::string description = "NoNameAchievment";
    Ui::Sprite icon;
    bool isDone = false;
    int currentProgress = 0;
    int targetValue = 0;
    bool showFullInfo = false;

    static AchievmentInfo Of(const Achievement& achievement);
};

/// One line of an achievement list.
class AchievementPanelItem : public Component {
public:
    Ref<Ui::Text> AchievName, AchievDescription, StatusText;
    Ref<Ui::Image> AchievIcon;
    Ref<Ui::Slider> StatusSlider;
    Ref<Object> DoneContrainer, NotDoneContainer;

    void Fill(const AchievmentInfo& info);
};

/// The in-game list: every achievement of the hub, as it stands now.
class AchievmentPanel : public Component {
public:
    Ref<Object> achievHolder;
    Template AchievPanelItem;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<AchievementPanelItem>> items;
};

/// The main menu's list, read from the hub's template and the saved records, without running anything.
class AchievmentsViewController : public Component {
public:
    Ref<Object> achievHolder;
    Template AchievPanelItem;
    Template gameEventManagerPrefab;  ///< Whose children are the achievements.

private:
    void OnEnable() override;
};

}  // namespace Game
