#pragma once

#include <deque>

#include "game/game.h"

namespace Engine::Ui {
class Rectangle;
class Text;
}  // namespace Engine::Ui

namespace Game {

/// Rolls the credits, the names of the music among them, over and over.
class CreditsManager : public Component {
public:
    static constexpr float WaitTimeAfterFinishedLines = 3;  ///< Seconds.

    std::vector<std::string> CreditsLines;
    float ScrollSpeed = 1;  ///< Pixels a frame.
    Template TextSample;
    Ref<Ui::Rectangle> StartTextPosition;
    Ref<Ui::Rectangle> EndTextPosition;
    Ref<Object> CreditsPanel;
    Template RadioManagerPrefub;  ///< Optional.

private:
    struct Line {
        Ref<Ui::Text> Text;
        float CreatedAt;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void AddMusicNames();
    bool HasRoomForLine() const;
    void CreateNextLine();
    void RollLines();

    float textLifeTime = 0;  ///< Seconds.
    Ref<Ui::Text> lastInitedText;
    int currentLineIndex = 0;
    float waitTimer = 0;
    std::deque<Line> lines;
};

}  // namespace Game
