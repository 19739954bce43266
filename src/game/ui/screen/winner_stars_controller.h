#pragma once

#include "game/game.h"

namespace Game {

class WinnerStarsController : public Component {
public:
    std::vector<Ref<Object>> Stars;

    /// Shows the first so many.
    void SetStarts(int starsCount) {
        for (int i = 0; i < std::ssize(Stars); ++i) Stars[i]->SetActive(i < starsCount);
    }

private:
    void OnCreate() override { SetStarts(0); }
};

}  // namespace Game
