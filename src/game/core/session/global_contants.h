#pragma once

#include <string>

#include "engine/base/per_run.h"
#include "engine/base/ref.h"

namespace Game {

class GameItem;

/// What scenes and features tell each other within one run. Nothing in it saves itself.
struct GlobalRecord {
    // The menu's choice, which the city reads as it loads.
    bool loadTutorial = false;
    bool loadCareerMode = false;
    bool loadOpenWorldMode = false;
    std::string mode;  ///< "day", "night", or empty before any choice.

    // A feature sets its flag just before it asks for a rewarded advert; the grant pays and clears what is set.
    bool isWatchVideoMoney = false;
    bool isWatchVideoGems = false;
    bool freeCoins = false;
    bool freeGems = false;
    bool watchVideo = false;
    bool cashPack1 = false, cashPack2 = false, cashPack3 = false, cashPack4 = false;
    bool gemsPack1 = false, gemsPack2 = false, gemsPack3 = false, gemsPack4 = false;
    bool pack5 = false;  ///< The daily bonus.
    bool cashPickUp = false;
    bool gemsPickUp = false;
    bool healthPickUp = false;
    bool gunPickUp = false;
    bool dragonPickUp = false;
    bool dinosaurPickUp = false;
    bool horsePickUp = false;
    bool refillStamina = false;
    bool shopItem = false;
    bool characterSelect = false;
    bool spinWheel = false;
    bool spinDoubleReward = false;
    bool getBullets = false;
    bool IsRewadedAd = false;
    bool IsRevived = false;
    bool PropsWatched = false;
    bool WebWatched = false;
    bool BubbleWatched = false;
    bool BallonWatched = false;
    bool FireWatched = false;
    bool LaserWatched = false;
    bool tryVehicle = false;
    bool loadingRewardedAd = false;

    // What is on offer.
    int characterNumber = 0;
    Engine::Ref<GameItem> item;

    // Charges of the thrown powers.
    int WebThrowCount = 2;
    int bubbleThrowCount = 2;
    int balloonThrowCount = 2;
    int fryPanThrowCount = 2;
    int laserCount = 1;
    int fireThrowCount = 1;

    // Adverts watched towards each gem pack and each coin pack.
    int adCounterpack1 = 0, adCounterpack2 = 0, adCounterpack3 = 0, adCounterpack4 = 0;
    int cashCounterPack1 = 0, cashCounterPack2 = 0, cashCounterPack3 = 0, cashCounterPack4 = 0;
};

/// `GlobalContants->loadTutorial = true;`
inline Engine::PerRun<GlobalRecord> GlobalContants;

}  // namespace Game
