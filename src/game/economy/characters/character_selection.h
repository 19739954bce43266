#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "game/core/singleton.h"

namespace Engine {
class SkinnedMeshRenderer;
namespace Ui {
class Button;
class Text;
}  // namespace Ui
}  // namespace Engine

namespace Game {

/// What the showcase wears for one character.
struct CharacterSkin {
    MeshPtr Mesh;
    std::vector<MaterialPtr> Materials;
};

/// The menu's screen where the player chooses whom he plays. The first character is always his; the others are
/// unlocked for money or for watching an advert. The city dresses the hero in the chosen one's outfit.
class CharacterSelection : public Component, public Singleton<CharacterSelection> {
public:
    static constexpr auto kSelectedKey = "CharacterSelected";
    static constexpr auto kUnlockedPrefix = "CharUnlocked";
    static constexpr auto kUnlockedMessage = "You have unlocked a new character";
    static constexpr auto kNotEnoughMoney = "Not enough money";

    Ref<SkinnedMeshRenderer> playerSkin;  ///< The showcase's renderer that shows the outfit.
    Ref<Object> player;                   ///< The showcase, shown with the screen.
    Ref<Object> selectBtn, buyBtn, watchVideoBtn;
    Ref<Object> modeSelectPanel;  ///< Where the player goes once he has chosen.
    Ref<Ui::Text> priceText;
    std::vector<CharacterSkin> skins;  ///< By the character's number.
    std::vector<int> skinPrice;        ///< Coins.
    std::vector<Ref<Ui::Button>> charButtons;
    std::vector<Ref<Object>> charMarks;  ///< Lit on the button pressed last, at first the chosen character's.
    int charNumber = 0;                  ///< The character on show.

    static bool IsUnlocked(int character);
    static void Unlock(int character);
    /// The stored choice, 0 when it is missing or names no character of `count`.
    static int SelectedCharacter(int count);

    void CharacterBtnSelect(int skinNumber);
    void SelectBtn();
    void BuyBtn();
    /// Watches an advert for the character on show.
    void GetFree();
    /// Shows buy and advert for a locked character, select for an unlocked one.
    void checkCharacterLockUnlock();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowUnlocked(bool unlocked);
    void MarkSelected(int character);
};

/// The popup that tells the player what he has just got.
class CongratulatePanel : public Component, public Singleton<CongratulatePanel> {
public:
    Ref<Ui::Text> descriptionText;
    std::string descripion;
    Ref<Object> congPanel;

    void Open(std::string descr);

private:
    void OnCreate() override { RegisterInstance(); }
};

}  // namespace Game
