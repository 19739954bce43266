#pragma once

#include "game/game.h"

namespace Game {

class GameItemAmmo;
class RangedWeapon;

/// The player's reserve of one kind of ammunition. What he owns of it, the reserve and the rounds that his guns have
/// loaded from it, is stored as the count of its item.
class JointAmmoContainer : public Component {
public:
    Ref<Game::GameItemAmmo> GameItemAmmo;

    /// The reserve.
    int AmmoCount() const { return GetAmmoCount(); }
    void SetAmmoCount(int count) { ammoCount = count; }
    /// The reserve and the rounds in the magazines of the guns that draw on it.
    int OwnedCount() const;
    bool IsStored() const;
    void SaveAmmo() const { Store(OwnedCount()); }
    void SaveAmmoDefault() const;
    /// Reads the stored count; the rounds that guns hold loaded are not in the reserve.
    void UpdateAmmo();
    /// A gun that reloads from this reserve: the rounds in its magazine are still the player's, and a game that ends
    /// before they go back must not lose them.
    void Lend(RangedWeapon& gun);
    /// Its magazine is empty again, or it draws on this reserve no more.
    void TakeBack(RangedWeapon& gun);
    /// Refreshes the player's display if his weapon fires this kind.
    void ShowCount() const;

protected:
    virtual int GetAmmoCount() const { return ammoCount; }

private:
    void Store(int count) const;
    int LoadedRounds() const;

    int ammoCount = 0;
    std::vector<Ref<RangedWeapon>> lentTo;
};

/// For the player, the reserve is his stamina.
class EnergyAmmoContainer : public JointAmmoContainer {
public:
    bool IsPlayer = false;

private:
    int GetAmmoCount() const override;
};

}  // namespace Game
