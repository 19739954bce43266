#pragma once

#include <deque>
#include <map>

#include "game/core/singleton.h"

namespace Engine::Ui {
class Rectangle;
class Text;
}  // namespace Engine::Ui

namespace Game {

// clang-format off
enum class MessageType {
    Money, HealthPack, Item, Bullets, QuestItem, QuestStart, QuestFinished, QuestFailed, SitInCar, AddQuestTime,
    RadioName, Enegry, Experience, Gems, Collect, NegativeMoney,
};
// clang-format on

/// Shows short coloured lines about what was gained or has happened, one after another.
class InGameLogManager : public Component, public Singleton<InGameLogManager> {
public:
    static constexpr auto kMissing = "InGameLogManager is not initialized";

    InGameLogManager();

    Template TextSample;
    Ref<Object> InGameLogPanel;
    Ref<Ui::Rectangle> StartTextPosition;  ///< While its object is inactive, lines wait.
    int MaxMessageCount = 4;               ///< The line that reaches this count pushes the oldest out.
    float StartedShowTime = 0.4f;          ///< Least seconds between two lines.
    float MessageLifeTime = 3;             ///< Seconds.

    /// The type's preset words and colours the argument.
    void RegisterNewMessage(MessageType messageType, std::string_view specificString);
    bool LogFree() const { return Time::Now() > lastMessageShowedTime + StartedShowTime; }
    /// The lines on show, oldest first.
    const std::deque<Ref<Ui::Text>>& ShownLines() const { return showedMessage; }

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnFrame() override;

    void ShowNextMessage();
    Routine RemoveLater(Ref<Ui::Text> line, float delay);
    void Remove(Ref<Ui::Text> line);

    float lastMessageShowedTime = 0;
    std::deque<Ref<Ui::Text>> messageStack;
    std::deque<Ref<Ui::Text>> showedMessage;
    std::map<Ref<Ui::Text>, RoutineHandle> removals;
    /// Filled for every type; `{0}` stands for the caller's words.
    std::map<MessageType, std::string> messagePresets;
    std::map<MessageType, Color> colorPresets;
};

}  // namespace Game
