#pragma once

#include "game/core/singleton.h"

namespace Engine::Ui {
class Button;
class Text;
}  // namespace Engine::Ui

namespace Game {

/// The one modal dialog, for confirmations and offers. It holds the game paused while it shows.
class UniversalYesNoPanel : public Component, public Singleton<UniversalYesNoPanel> {
public:
    using Action = std::function<void()>;

    Ref<Object> Content;
    Ref<Object> HeaderContent;
    Ref<Ui::Text> HeaderText;
    Ref<Ui::Text> MessageText;
    Ref<Ui::Button> YesButton;
    Ref<Object> NoBtn;  ///< Its first child carries the label.

    /// An empty header is left out. A second offer replaces the one that is showing.
    void DisplayOffer(std::string header, std::string message, Action onYesAction, Action onNoAction = {},
                      bool disableYesBitton = false);
    void DisplayOffer(std::string message, Action onYesAction) {
        DisplayOffer("", std::move(message), std::move(onYesAction));
    }
    /// A message box: only the No button shows, as "OK".
    void DisplayOffer2(std::string header, std::string message, Action onYesAction, Action onNoAction = {},
                       bool disableYesBitton = false);
    /// The same words for leaving the city and for quitting from the menu.
    void ConfirmExit(Action onYesAction) {
        DisplayOffer("Exit", "Are you sure you want to leave?", std::move(onYesAction));
    }

    void YesClick() { Answer(currentYesAction); }
    void NoClick() { Answer(currentNoAction); }

private:
    void OnCreate() override { ReplaceInstance(); }
    void ShowButtons(bool offersYes);
    /// By value, since the action may replace itself with a new offer.
    void Answer(Action action);

    Action currentYesAction;
    Action currentNoAction;
    bool timeWasFrozen = false;
};

}  // namespace Game
