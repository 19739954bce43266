/*
 * Lets the player browse characters, buy one and choose one, with unlocks and the choice kept in
 * `Storage`. `CharacterBtnSelect` sets `charNumber` and dresses the showcase; the buttons for
 * selecting, buying and the advert then act on that number. Browsing stores nothing: the choice is
 * written by `SelectBtn` and a bought unlock by `BuyBtn`.
 */
#include "game/economy/characters/character_selection.h"

#include "engine/render/renderer.h"
#include "engine/storage/storage.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/global_contants.h"
#include "game/services/offers/rewarded_ads_controller.h"
#include "game/services/online/toast_msg.h"

namespace Game {
namespace {

// One key per character: number 3 is kept under "CharUnlocked3". Changing the prefix would lose
// the unlocks already stored.
std::string UnlockedKey(int character) { return CharacterSelection::kUnlockedPrefix + std::to_string(character); }

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

bool CharacterSelection::IsUnlocked(int character) { return Storage::GetInt(UnlockedKey(character), 0) == 1; }

void CharacterSelection::Unlock(int character) { Storage::SetInt(UnlockedKey(character), 1); }

int CharacterSelection::SelectedCharacter(int count) {
    // With five characters a stored 5 or -1 gives 0, the character that `OnCreate` unlocks.
    const int stored = Storage::GetInt(kSelectedKey, 0);
    return stored >= 0 && stored < count ? stored : 0;
}

void CharacterSelection::OnCreate() {
    // Done at each creation, so the default choice is open even with empty storage.
    Unlock(0);
    RegisterInstance();
}

void CharacterSelection::OnEnable() {
    Show(player, true);
    MarkSelected(SelectedCharacter(static_cast<int>(skins.size())));
    checkCharacterLockUnlock();
}

void CharacterSelection::OnDisable() { Show(player, false); }

void CharacterSelection::MarkSelected(int character) {
    for (std::size_t i = 0; i < charMarks.size(); ++i) Show(charMarks[i], static_cast<int>(i) == character);
}

void CharacterSelection::CharacterBtnSelect(int skinNumber) {
    if (skinNumber < 0 || skinNumber >= static_cast<int>(skins.size())) return;
    charNumber = skinNumber;
    // The lit button is the one whose character is on show.
    MarkSelected(skinNumber);
    if (playerSkin) {
        // Mesh and materials change together, since a skin's materials belong to its own mesh.
        playerSkin->Shape = skins[skinNumber].Mesh;
        playerSkin->Materials = skins[skinNumber].Materials;
    }
    checkCharacterLockUnlock();
}

void CharacterSelection::checkCharacterLockUnlock() {
    // A missing key reads as 0, so a character never unlocked counts as locked.
    switch (Storage::GetInt(UnlockedKey(charNumber), 0)) {
        case 1: ShowUnlocked(true); break;
        case 0:
            ShowUnlocked(false);
            if (priceText && charNumber < static_cast<int>(skinPrice.size()))
                priceText->Value = std::to_string(skinPrice[charNumber]);
            break;
        default: break;  // Not ours to judge.
    }
}

void CharacterSelection::ShowUnlocked(bool unlocked) {
    Show(buyBtn, !unlocked);
    Show(selectBtn, unlocked);
    Show(watchVideoBtn, !unlocked);
}

void CharacterSelection::SelectBtn() {
    Storage::SetInt(kSelectedKey, charNumber);
    MarkSelected(charNumber);
    Show(modeSelectPanel, true);
    // Comes last, as it switches off the screen's own object; `OnDisable` then hides the showcase
    // too.
    Host().SetActive(false);
}

void CharacterSelection::BuyBtn() {
    const int price = charNumber < static_cast<int>(skinPrice.size()) ? skinPrice[charNumber] : 0;
    // A purse equal to the price is enough: 500 coins buy a character for 500 and leave 0. A
    // refusal returns before anything has changed.
    if (PlayerInfoManager::Money() < price) {
        if (const Ref<ToastMsg> toast = ToastMsg::Instance()) toast->OpenMe(kNotEnoughMoney);
        return;
    }
    // Unlocking is a purchase like any other in the shop: it costs the price, and the purse remembers at once.
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - price);
    PlayerInfoManager::Instance()->AddSpendMoney(-price);
    ShowUnlocked(true);
    if (const Ref<CongratulatePanel> popup = CongratulatePanel::Instance()) popup->Open(kUnlockedMessage);
    Unlock(charNumber);
}

void CharacterSelection::GetFree() {
    GlobalContants->characterSelect = true;
    // Records which character the advert is for before asking for it; nothing is unlocked here.
    GlobalContants->characterNumber = charNumber;
    if (const Ref<RewardedAdsController> ads = RewardedAdsController::Instance()) ads->ShowRewarded();
}

void CongratulatePanel::Open(std::string descr) {
    descripion = std::move(descr);
    if (descriptionText) descriptionText->Value = descripion;
    congPanel->SetActive(true);
}

}  // namespace Game
