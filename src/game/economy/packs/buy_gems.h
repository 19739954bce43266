#pragma once

#include <array>
#include <vector>

#include "game/core/singleton.h"

namespace Engine::Ui {
class Text;
}

namespace Game {

/// The currency-pack panel: gem packs for coins, and gem and cash packs for a number of adverts. Pack n of an
/// advert row needs n + 1 adverts, and its counter shows in the text field of that number.
class BuyGems : public Component, public Singleton<BuyGems, Lookup::Search> {
public:
    static constexpr int kPacks = 4;
    static constexpr int kFields = 5;

    Ref<Object> outOfCashPanel;
    std::array<Ref<Ui::Text>, kFields> _cashAdForPack;  ///< Fields 1 to 5, by the adverts that a pack needs.
    std::array<Ref<Ui::Text>, kFields> _gemsAdForPack;
    std::vector<int> packAmounts;  ///< Coins for gem packs 1 to 4.

    /// The counter of the advert pack that needs `totalAd` adverts, such as "1 /3"; other numbers change nothing.
    void UpdateGemsCounterText(int counter, int totalAd);
    void UpdateCashCounterText(int counter, int totalAd);
    /// Exchanges coins for gem pack 1 to 4, or shows that there are too few.
    void GemsBuy(int pack);
    void PurchasedOnCash(int packAmount);
    /// Pack 0 is free gems, packs 1 to 4 count adverts towards a pack.
    void GemsRewardedVideo(int pack);
    void CashRewardedVideo(int pack);

    /// "pack1Ad" for gem pack 1, "cashPack1Ad" for cash pack 1.
    static std::string CounterKey(int pack, bool gems);

private:
    void OnEnable() override;
    static void ShowRewarded();

    bool shownStored = false;
};

}  // namespace Game
