#pragma once

#include "game/game.h"

namespace Game {

class Qwest;

/// A level of the career is one quest, which the city's event hub reads by the level being played. Resolving it wins
/// the level, once its end dialog and its completion panel have been read; failing it loses the level.
class CareerLevel : public Component {
private:
    void OnStart() override;
    void OnQwestResolved(Ref<Qwest> qwest);
    void OnQwestFailed(Ref<Qwest> qwest);
    Routine WinOnceReadOut();
};

}  // namespace Game
