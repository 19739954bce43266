#pragma once

#include "game/game.h"

namespace Engine::Ui {
class Text;
}

namespace Game {

/// Converts a save of an older version, once: the progress is reset, and money, experience and upgrade points are
/// carried over, with a compensation for each weapon that was owned.
class SyncStoredData : public Component {
public:
    static constexpr auto VersionKeyHesh = "VersionKey";  ///< The plain storage entry that holds a save's version.

    bool work = false;
    std::string VersionKey;  ///< The current version.
    float MoneyExchangeRate = 1;
    float ExpExchangeRate = 1;
    Ref<Ui::Text> debug;  ///< Tells what was done.
    Ref<Object> Panel;    ///< Around that label.

    void ClearAllPrefs();
    void DisablePanel() { Panel->SetActive(false); }

private:
    void OnStart() override;

    bool UserHaventActualVersionKey();
    /// Captures what is carried over.
    bool HaveDataForSave();
    void UpdateData();

    std::int64_t currentMoney = 0;
    int currentExp = 0;
    int currentSP = 0;
};

}  // namespace Game
