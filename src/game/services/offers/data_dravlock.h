#pragma once

#include <span>

#include "game/core/session/global_contants.h"
#include "game/core/singleton.h"

namespace Game {

enum class DethType;

/// Pays for rewarded adverts. An offer sets its request flag in `GlobalContants` and asks for an advert; when the
/// advert has paid, `RewardedAdWatched` grants whatever is asked for. It also keeps the counters of the advert packs,
/// which it loads once when it starts, and lives for the whole run.
class Data_Dravlock : public Component, public Singleton<Data_Dravlock> {
public:
    /// One advert pack of the currency panel: paid once enough adverts were watched for it.
    struct AdPack {
        bool GlobalRecord::*flag;
        int GlobalRecord::*counter;
        const char* key;  ///< Where the counter is stored.
        int adsNeeded;
        int amount;
        bool gems;  ///< Else money.
        const char* text;
    };

    /// Grants every request flag that is set, each once, clearing it before it pays.
    static void RewardedAdWatched();
    /// The coins-for-gems exchange of cash pack 1 to 4, whose coins the currency panel has already taken.
    static void PurchasedGems(int pack);
    /// Loads the pack counters and the power charges.
    static void SetPrefs();

    /// The cash packs 1 to 4 and then the gem packs 1 to 4.
    static std::span<const AdPack> AdPacks();

    // Reports for a service that this game does not send to: each puts its parameters together and goes no further.
    static void SendMissionComplete(int Level);
    static void SendGameOver(int Level);
    static void SendDeathReason(DethType type);
    static void SendScreenName(std::string_view currentScene);

    static void CoinsAddition(int coins);
    static void GoldAddition(int coins);
    /// Done as soon as it starts.
    Routine Delay();

private:
    void OnCreate() override;
};

}  // namespace Game
