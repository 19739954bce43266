#pragma once

#include "engine/math/color.h"
#include "engine/ui/sprite.h"
#include "game/core/singleton.h"

namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game {

struct UniversalReward;

/// One line of the completion panel: a text, or a picture.
class QwestCompleteLineContent : public Component {
public:
    Ref<Ui::Image> ImageSample;
    Ref<Ui::Text> TextSample;
};

/// "Mission complete": what a finished quest paid, line by line, over a paused game.
class QwestCompletePanel : public Component, public Singleton<QwestCompletePanel> {
public:
    static constexpr auto kMissing = "Qwest Complete Panel Not Find";
    static constexpr auto kGemsLabel = " gems!";

    Ref<Object> MissionCompletePanel;
    Ref<Object> ContentContainer;  ///< Holds the lines.
    Template LineWithTextSample, LineWithImageSample;
    Ref<Ui::Text> HeaderText;

    /// Nothing when the reward pays nothing.
    void ShowCompletedQwestInfo(const std::string& headerMessage, const UniversalReward& reward);
    /// The close button.
    void HideQwestInfo();
    /// From the tutorial's panel to a clean menu.
    void GoToGamePlay();
    void AddTextInfo(const std::string& text, Color color);
    void AddImageInfo(Ui::Sprite sprite);
    Ref<QwestCompleteLineContent> CreateNewLine(Template sample);

    bool IsShown() const { return rewardShow; }
    /// The game stands still because of this panel.
    bool HoldsThePause() const { return rewardShow && timeWasFreezed; }

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnFrame() override;
    Routine Hide();

    bool timeWasFreezed = false;
    bool rewardShow = false;
};

}  // namespace Game
