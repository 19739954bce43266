#pragma once

#include "game/game.h"

namespace Game {

class GameItemAmmo;

/// The player's reserve of one kind of ammunition. It is stored as the count that he owns of its item.
class JointAmmoContainer : public Component {
public:
    Ref<Game::GameItemAmmo> GameItemAmmo;

    int AmmoCount() const { return GetAmmoCount(); }
    void SetAmmoCount(int count) { ammoCount = count; }
    bool IsStored() const;
    void SaveAmmo() const { Store(AmmoCount()); }
    void SaveAmmoDefault() const;
    /// Reads the stored count.
    void UpdateAmmo();
    /// Refreshes the player's display if his weapon fires this kind.
    void ShowCount() const;

protected:
    virtual int GetAmmoCount() const { return ammoCount; }

private:
    void Store(int count) const;

    int ammoCount = 0;
};

/// For the player, the reserve is his stamina.
class EnergyAmmoContainer : public JointAmmoContainer {
public:
    bool IsPlayer = false;

private:
    int GetAmmoCount() const override;
};

}  // namespace Game
