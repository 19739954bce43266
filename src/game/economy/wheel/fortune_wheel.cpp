/*
 * Runs the prize wheel from the choice of payment to the handing out of the prize.
 * CheckSpinAvailable picks the kind of spin, a click pays for it, and RotateWheel turns the wheel
 * while FollowPointer keeps the selected sector up to date. Effects and the win panel follow, and
 * Collect grants the prize and returns the wheel to rest. The spinning flag spans all of this,
 * from the turn to the collecting or a loss, and blocks a second spin. Lamps, turn and count-up
 * are routines of one component, so AnimateWheel, which stops them all, has to run before new ones
 * start.
 */
#include "game/economy/wheel/fortune_wheel.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/math/scalar.h"
#include "engine/storage/storage.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player_manager.h"
#include "game/core/audio/base_sound_controller.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/global_contants.h"
#include "game/core/session/power_charges.h"
#include "game/economy/wheel/timer_for_spin.h"
#include "game/services/offers/rewarded_ads_controller.h"
#include "game/services/online/tallyhubcall.h"

namespace Game {
namespace {

constexpr float kFullTurn = 360;
constexpr float kLoseWait = 2, kWinWait = 3;  // seconds of effects before the win panel
constexpr float kBlinkStep = 0.2f, kSweepStep = 0.05f, kChaseWait = 0.05f, kChaseLit = 0.1f;
constexpr int kFewestBlinks = 10, kMostBlinks = 30;
// First lamps of three chasers that run at once. A start beyond the ring is harmless, since Chaser
// goes back to lamp 0.
constexpr int kChaserStarts[] = {0, 10, 20};

/// What collecting a prize gives, once.
struct Prize {
    const char* Name;
    int Coins = 0;
    int Gems = 0;
    int Spins = 0;
    int Pans = 0;
    int Balloons = 0;
    int Webs = 0;
    const char* Text;
};

// Names are matched exactly against the wheel's prize list. Amounts left out are 0, so "lost" has
// a text but grants nothing.
constexpr Prize kPrizes[] = {
    {.Name = "spin", .Spins = 1, .Text = "Congrats!!! You Have Won A <color=#00FF0B><b>Free Spin.</b></color>"},
    {.Name = "100", .Gems = 100, .Text = "Congrats!!! You Have Won <color=#00FF0B><b>100 Gems.</b></color>"},
    {.Name = "200", .Gems = 200, .Text = "Congrats!!! You Have Won <color=#00FF0B><b>200 Gems.</b></color>"},
    {.Name = "1000", .Coins = 1000, .Text = "Congrats!!! You Have Won <color=#00FF0B><b>1000 Coins.</b></color>"},
    {.Name = "2000", .Coins = 2000, .Text = "Congrats!!! You Have Won <color=#00FF0B><b>2000 Coins.</b></color>"},
    {.Name = "3000", .Coins = 3000, .Text = "Congrats!!! You Have Won <color=#00FF0B><b>3000 Coins.</b></color>"},
    {.Name = "pan", .Pans = 2, .Text = "Congrats!!! You Have Won 2 <color=#00FF0B><b>Pans.</b></color>"},
    {.Name = "balloon", .Balloons = 2, .Text = "Congrats!!! You Have Won 2 <color=#00FF0B><b>Balloons.</b></color>"},
    {.Name = "jackpot",
     .Coins = 1000,
     .Balloons = 2,
     .Webs = 2,
     .Text = "Great!!!\nYou Have Won 2  <color=#00FF0B><b>Webs</b></color> and <color=#00FF0B><b>1000 "
             "Coins.</b></color> and 2  <color=#00FF0B><b>Balloons</b></color>"},
    {.Name = "lost", .Text = "Oops!!! \nBetter Luck Next Time."},
};

const Prize* FindPrize(const std::string& name) {
    for (const Prize& prize : kPrizes) {
        if (name == prize.Name) return &prize;
    }
    return nullptr;
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowImage(const Ref<Ui::Image>& image, bool shown) {
    if (image) image->Host().SetActive(shown);
}

/// Turns in degrees wrapped into (-180, 180].
float Wrapped(float degrees) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 350
    // becomes -10 and -180 becomes 180.
    degrees = std::fmod(degrees, kFullTurn);
    if (degrees > kFullTurn / 2) degrees -= kFullTurn;
    if (degrees <= -kFullTurn / 2) degrees += kFullTurn;
    return degrees;
}

}  // namespace

// Sectors and pegs

void WheelPart::OnStart() {
    myIndex = Host().SiblingIndex();
    const Ref<FortuneWheel> wheel = FortuneWheel::InstanceIfAny();
    // Sectors beyond the prize list keep the text they have.
    if (valueText && wheel && myIndex < wheel->RewardCount()) valueText->Value = wheel->prizes[myIndex];
}

void WheelPart::OnPointerEnter() {
    const Ref<FortuneWheel> wheel = FortuneWheel::Instance();
    if (!wheel) return;
    // The picture is stored before the selection changes, because SetSelectedReward shows
    // selectedSprite during a spin and would otherwise show the previous sector's.
    if (Host().ChildCount() > kPictureChild) {
        if (const Ref<Ui::Image> picture = Host().Child(kPictureChild).Get<Ui::Image>())
            wheel->selectedSprite = picture->Sprite;
    }
    wheel->SetSelectedReward(Host().SiblingIndex());
}

void DotForSound::OnCreate() {
    if (!pointSprite) pointSprite = Get<Ui::Image>();
}

void DotForSound::OnPointerHit() {
    if (const Ref<FortuneWheel> wheel = FortuneWheel::Instance(); wheel && pointSprite) wheel->HitStart(*pointSprite);
}

void DotLight::OnCreate() {
    if (!spRend) spRend = Get<Ui::Image>();
}

// Set-up

void FortuneWheel::OnCreate() {
    if (!audioSource) audioSource = Get<AudioSource>();
    spinAvailable = Storage::GetInt(kSpinsKey, 0);
    CheckSpinAvailable();
    dots = illuminatiDots;
    spinning = false;
    LayOutSectors();
    LayOutLamps();
    // Several sources let ticks overlap when pegs pass faster than one sound ends.
    for (int i = 0; i < kExtraSources; ++i) {
        Object& holder = Host().AddChild(fmt::format("Tick {}", i + 1));
        AudioSource& source = holder.Add<AudioSource>();
        source.PlayOnEnable = false;
        source.Loop = false;
        holder.Add<BaseSoundController>();
        audSource.push_back(source);
    }
    // Comes after the lamps are collected and dots is filled, as the lamp routines use both.
    AnimateWheel(true);
}

void FortuneWheel::LayOutSectors() {
    // Whole degrees: 8 prizes give 45. With no prizes the step is 0, which also makes
    // FollowPointer return early.
    anglePerReward = prizes.empty() ? 0 : static_cast<float>(static_cast<int>(kFullTurn) / RewardCount());
    wheelParts.clear();
    if (!wheelPartsParent) return;
    for (int i = 0; i < wheelPartsParent->ChildCount(); ++i) {
        Object& sector = wheelPartsParent->Child(i);
        const Ref<WheelPart> part = sector.Get<WheelPart>();
        if (!part) continue;
        part->myIndex = i;
        // Counts the sectors accepted so far rather than children, so a child without a WheelPart
        // leaves no gap. The minus sign puts sector i under the pointer when the wheel has turned
        // by i steps.
        sector.SetLocalEulerAngles({0, 0, -anglePerReward * static_cast<float>(wheelParts.size())});
        wheelParts.push_back(part);
    }
}

void FortuneWheel::LayOutLamps() {
    lightObjs =
        lightsParent ? lightsParent->GetAllInChildren<DotLight>(Inactive::Include) : std::vector<Ref<DotLight>>{};
    // With 29 lamps there are 36 positions of 10 degrees. Lamps 0 to 6 take 0 to 60 degrees, and
    // lamp 7 follows at position 14, which is 140 degrees.
    const int positions = LightCount() + kLampGaps;
    anglePerLight = static_cast<float>(static_cast<int>(kFullTurn) / positions);
    // Seven places in the ring stay dark, where the wheel stands on its post.
    int lamp = 0;
    for (int j = 0; j < positions && lamp < LightCount(); ++j) {
        if (j >= kLampGapStart && j < kLampGapStart + kLampGaps) continue;
        lightObjs[lamp++]->Host().SetLocalEulerAngles({0, 0, -anglePerLight * static_cast<float>(j)});
    }
}

// Counters

int FortuneWheel::Coins() const { return PlayerInfoManager::Money(); }

void FortuneWheel::SetCoins(int value) {
    PlayerInfoManager::SetMoney(value);
    if (coinsText) coinsText->Value = GetValueFormated(Coins());
}

int FortuneWheel::Gems() const { return PlayerInfoManager::Gems(); }

void FortuneWheel::SetGems(int value) { PlayerInfoManager::SetGems(value); }

std::string FortuneWheel::GetValueFormated(int value) {
    // Widened before abs, since the lowest int has no positive counterpart in int.
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    // Working from the right keeps the remaining positions valid: 1234567 becomes 1234,567 and
    // then 1,234,567.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return value < 0 ? "-" + digits : digits;
}

std::optional<std::string> FortuneWheel::WinText(const std::string& prize) {
    const Prize* found = FindPrize(prize);
    if (!found) return std::nullopt;
    return found->Text;
}

Ref<Ui::Text> FortuneWheel::Caption() const { return timer4Spin ? timer4Spin->timerText : nullptr; }

void FortuneWheel::SetCaption(const std::string& text) {
    if (const Ref<Ui::Text> caption = Caption()) caption->Value = text;
}

void FortuneWheel::SetButtonUsable(bool usable) {
    if (spinButton) spinButton->Interactable = usable;
}

// Choosing and starting a spin

void FortuneWheel::OpenSpinPanel() {
    Show(spinObj, true);
    Show(uiCanvas, false);
    // Coins and spins may have come in while the panel was closed.
    if (!spinning) CheckSpinAvailable();
}

void FortuneWheel::CheckSpinAvailable() {
    Show(VideoIcon, false);
    // The order is the priority: stored spins, then coins, then the timed turn, and an advert when
    // none of these applies.
    if (availableTurn && spinAvailable > 0) {
        spinAvailable = Storage::GetInt(kSpinsKey, 0);
        if (timer4Spin) timer4Spin->SetEnabled(false);
        if (timer4Spin) timer4Spin->ResetTime();
        SetCaption(kSpinsLabel + std::to_string(spinAvailable));
        spinType = StoredSpin;
    } else if (coinsTurn && Coins() >= cost) {
        if (timer4Spin) timer4Spin->SetEnabled(false);
        if (timer4Spin) timer4Spin->ResetTime();
        SetCaption(kSpinAndWin);
        spinType = BoughtSpin;
    } else if (timedTurn) {
        if (timer4Spin) timer4Spin->SetEnabled(true);
        if (timer4Spin) timer4Spin->ResetTime();
        SetCaption(kSpinAndWin);
        spinType = TimedTurn;
    } else {
        // spinType keeps its earlier value here. The visible VideoIcon is what tells
        // onClickSpinNow to ask for an advert, so it tests the icon before the kind.
        SetCaption(kGetSpins);
        Show(VideoIcon, true);
        SetButtonUsable(true);
        return;
    }
    SetButtonUsable(true);
}

void FortuneWheel::onClickSpinNow() {
    // A turn that is under way is the only one: the button may have come back early, and must not take a second
    // price for a spin that never starts.
    if (spinning) return;
    SetSelectedReward(0);
    Show(winPanel, false);
    if (VideoIcon && VideoIcon->IsActiveSelf()) {
        WatchVideoToSpin();
        return;
    }
    // A timed turn whose time has not run out matches no branch, and the click starts nothing.
    if (spinType == TimedTurn && timer4Spin && timer4Spin->RemainingTime() <= FileTicks::zero()) {
        timer4Spin->TakeFreeTurn();
        SetButtonUsable(false);
        StartSpin();
    } else if (spinType == BoughtSpin) {
        // A spin started elsewhere may have spent the coins since the kind was chosen.
        if (Coins() < cost) {
            CheckSpinAvailable();
            return;
        }
        SetCoins(Coins() - cost);
        SetButtonUsable(false);
        StartSpin();
    } else if (spinType == StoredSpin) {
        spinAvailable -= 1;
        Storage::SetInt(kSpinsKey, spinAvailable);
        SetButtonUsable(false);
        SetCaption(kSpinsLabel + std::to_string(spinAvailable));
        StartSpin();
    }
}

void FortuneWheel::StartSpin() {
    if (spinning) return;
    const int drawn = Dice().Range(0, kDrawnPositions);
    // The target is an absolute angle. With 8 prizes and 5 whole turns, a draw of 3 gives 135 +
    // 1800 = 1935 degrees and stops at sector 3; a draw of 9 gives 405 + 1800 and stops at sector
    // 1.
    const float target = anglePerReward * static_cast<float>(drawn) + static_cast<float>(speedMultiplier) * kFullTurn;
    // Must precede the turn, because it stops all running routines and would stop RotateWheel too.
    AnimateWheel(false);
    StartRoutine(RotateWheel(static_cast<float>(duration), target));
}

Routine FortuneWheel::RotateWheel(float time, float target) {
    spinning = true;
    const float start = wheelToRotate->LocalEulerAngles().z;
    // Measured from the present angle, so the wheel ends on the target wherever the last spin left
    // it.
    const float delta = target - start;
    float elapsed = 0;
    while (elapsed < time) {
        wheelToRotate->SetLocalEulerAngles({0, 0, start + delta * animationCurve.Evaluate(elapsed / time)});
        elapsed += Time::Delta();
        co_await NextFrame{};
    }
    // The last frame in the loop falls short of the full time, so the exact end is set here.
    wheelToRotate->SetLocalEulerAngles({0, 0, start + delta});
    // Takes in this final step at once; otherwise ShowHideParticles could read a selection that is
    // one step old.
    FollowPointer();
    StartRoutine(ShowHideParticles());
}

// The pointer

void FortuneWheel::OnFrame() {
    FollowPointer();
    // Coins may come and go from elsewhere; the label follows them but for while it counts up.
    if (!countingUp && coinsText && shownCoins != Coins()) {
        shownCoins = Coins();
        coinsText->Value = GetValueFormated(*shownCoins);
    }
}

void FortuneWheel::FollowPointer() {
    if (!wheelToRotate || wheelParts.empty() || anglePerReward <= 0) return;
    const float angle = wheelToRotate->LocalEulerAngles().z;
    // On the first call there is no earlier angle, so the turn counts as 0 and nothing is crossed.
    const float before = lastAngle.value_or(angle);
    lastAngle = angle;
    // Handles the jump at 360: from 350 to 10 is a turn of 20, not -340. The direction holds as
    // long as a frame turns the wheel by less than half a circle.
    const float turned = Wrapped(angle - before);
    if (turned == 0) return;
    // Sector i stands under the pointer at a turn of anglePerReward * i; the pegs sit halfway between.
    const float low = std::min(before, before + turned), high = std::max(before, before + turned);
    const int sectors = static_cast<int>(wheelParts.size());
    const float step = anglePerReward;
    // Edge e lies at step * (e + 1/2). With a step of 45, turning from 10 to 70 gives first 0 and
    // last 1, the edges at 22.5 and 67.5. The low end is left out and the high end included, so an
    // edge right on a frame's end is not counted twice in a steady turn.
    const auto first = static_cast<long long>(std::floor((low - step / 2) / step)) + 1;
    const auto last = static_cast<long long>(std::floor((high - step / 2) / step));
    std::vector<long long> crossed;
    for (long long edge = first; edge <= last; ++edge) crossed.push_back(edge);
    // Edges are handled in the order they were passed, so the last one decides the selection.
    if (turned < 0) std::ranges::reverse(crossed);
    for (const long long edge : crossed) {
        // The remainder of a negative edge is negative in C++; adding the count first turns edge
        // -1 of 8 sectors into 7.
        const int behind = static_cast<int>(((edge % sectors) + sectors) % sectors);
        const int ahead = (behind + 1) % sectors;
        WheelPart& peg = *wheelParts[behind];
        if (!peg.pointCollider.empty() && peg.pointCollider.front()) peg.pointCollider.front()->OnPointerHit();
        // Turning forward enters the sector after the edge, turning back the one before it.
        // Crossing edge 1 selects sector 2 forward and sector 1 backward.
        wheelParts[turned > 0 ? ahead : behind]->OnPointerEnter();
    }
}

void FortuneWheel::SetSelectedReward(int value) {
    // The last sector is the highest prize index, not one past it.
    _selectReward = std::clamp(value, 0, std::max(RewardCount() - 1, 0));
    const Ref<Ui::Text> caption = Caption();
    // The spinning flag decides what is shown: the passing prize during a turn, the arrow and
    // caption otherwise. Callers that want the caption back must clear the flag first.
    if (spinning) {
        Show(Arrow, false);
        if (caption) caption->Host().SetActive(false);
        if (selectedText && _selectReward < RewardCount()) selectedText->Value = prizes[_selectReward];
        if (selectedImage) selectedImage->Sprite = selectedSprite;
        ShowImage(selectedImage, true);
    } else {
        if (selectedText) selectedText->Value.clear();
        ShowImage(selectedImage, false);
        if (caption) caption->Host().SetActive(true);
        Show(Arrow, true);
    }
}

void FortuneWheel::HitStart(Ui::Image&) { PlayHitClip(); }

void FortuneWheel::PlayHitClip() {
    for (const Ref<AudioSource>& source : audSource) {
        if (!source || source->IsPlaying()) continue;
        source->SetClip(tingSound);
        source->Play();
        return;
    }
}

// After the turn

void FortuneWheel::ShowParticles(bool shown) {
    for (const Ref<Object>& particles : winParticles) Show(particles, shown);
    Show(confetti, shown);
}

Routine FortuneWheel::ShowHideParticles() {
    ShowParticles(false);
    const std::string prize = _selectReward < RewardCount() ? prizes[_selectReward] : std::string();
    if (prize == "lost") {
        if (audioSource) {
            audioSource->PlayOneShot(Duck);
            audioSource->PlayOneShot(crowdLossSound);
        }
        co_await Seconds{kLoseWait};
    } else {
        AudioClip clip;
        if (prize == "spin" || prize == "skateboard") clip = Spin;
        if (prize == "100" || prize == "200" || prize == "1000" || prize == "2000" || prize == "3000")
            clip = coinPickClip;
        if (prize == "pan") clip = FrypanImapct;
        if (prize == "jackpot") clip = Jackpot;
        // A prize without a clip of its own, such as "balloon", still gets the crowd's cheer.
        if (audioSource && clip) audioSource->PlayOneShot(clip);
        ShowParticles(true);
        if (audioSource) audioSource->PlayOneShot(crowdWinSound);
        co_await Seconds{kWinWait};
    }
    ShowWinPanal();
}

void FortuneWheel::ShowWinPanal() {
    // The panel is set to its ordinary state first, because a jackpot or a loss may have changed
    // it last time.
    Show(TryAgainButton, false);
    Show(DoubleRewardButton, true);
    ShowImage(winPanalImage, true);
    ShowImage(winPanalJackPotImage, false);
    const std::string prize = _selectReward < RewardCount() ? prizes[_selectReward] : std::string();
    // A name missing from the prize table leaves the previous text in place.
    if (const auto text = WinText(prize); text && winPanalText) winPanalText->Value = *text;
    if (prize == "jackpot") {
        ShowImage(winPanalImage, false);
        ShowImage(winPanalJackPotImage, true);
        Show(DoubleRewardButton, false);
    }
    if (prize == "lost") {
        // A loss ends the turn here, so a new spin can start without Collect. For other prizes the
        // flag stays set until Collect clears it.
        spinning = false;
        Show(DoubleRewardButton, false);
        Show(TryAgainButton, true);
    }
    if (winPanalImage) winPanalImage->Sprite = selectedSprite;
    Show(winPanel, true);
}

void FortuneWheel::Collect(int times) {
    // Read before the selection goes back to 0 below, which would replace the prize won.
    const std::string prize = _selectReward < RewardCount() ? prizes[_selectReward] : std::string();
    // Comes before Grant, since stopping all routines afterwards would cut off the count-up that
    // Grant starts.
    AnimateWheel(true);
    spinning = false;
    Grant(prize, times);
    Show(winPanel, false);
    SetSelectedReward(0);
    // Runs after the grant, as the coins or spins just won can change which kind of spin comes
    // next.
    CheckSpinAvailable();
    ShowParticles(false);
}

void FortuneWheel::Grant(const std::string& name, int times) {
    const Prize* prize = FindPrize(name);
    if (!prize) return;
    if (prize->Coins > 0) {
        const int start = Coins();
        // The balance is the player's at once; the label only counts up to it.
        SetCoins(start + prize->Coins * times);
        // Collecting "1000" doubled from a balance of 500 counts from 500 to 2500.
        StartRoutine(CountUp(Coins(), start));
    }
    if (prize->Gems > 0) SetGems(Gems() + prize->Gems * times);
    for (int i = 0; i < prize->Spins * times; ++i) AddSpin();
    if (prize->Pans > 0 || prize->Balloons > 0 || prize->Webs > 0) {
        GlobalContants->fryPanThrowCount += prize->Pans * times;
        GlobalContants->balloonThrowCount += prize->Balloons * times;
        GlobalContants->WebThrowCount += prize->Webs * times;
        // Stored once, after all three counts have changed.
        PowerCharges::Store();
        RefreshPowerUps();
    }
}

void FortuneWheel::RefreshPowerUps() {
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    if (players && players->AnimationController) players->AnimationController->UpdatePowerUpUI();
}

Routine FortuneWheel::CountUp(int target, int start) {
    if (!coinsText) co_return;
    // Keeps OnFrame from writing the full balance over the running count.
    countingUp = true;
    coinsText->Value = std::to_string(start);
    Show(CoinsAnim, true);
    if (audioSource) {
        audioSource->SetClip(coinsCounting);
        audioSource->Play();
    }
    for (float elapsed = 0; elapsed < kCountUpSeconds; elapsed += Time::Delta()) {
        const float share = elapsed / kCountUpSeconds;
        // From 500 to 1500, the label reads 1,000 after 0.75 of the 1.5 seconds.
        coinsText->Value = GetValueFormated(static_cast<int>(static_cast<float>(start) + (target - start) * share));
        co_await NextFrame{};
    }
    if (audioSource) audioSource->Stop();
    countingUp = false;
    // The loop ends before the share reaches 1. Forgetting the shown value makes OnFrame write the
    // exact balance next.
    shownCoins.reset();
}

// Stored spins and adverts

void FortuneWheel::AddStoredSpins(int added) {
    // Adds to the stored count, not to the field, then brings the field and storage into line
    // before the spin kind is chosen again.
    spinAvailable = AddClamped(Storage::GetInt(kSpinsKey, 0), added);
    Storage::SetInt(kSpinsKey, spinAvailable);
    CheckSpinAvailable();
}

void FortuneWheel::AddCoins() {
    // Gives the price of one spin, 300 unless set otherwise, so a balance that was not negative
    // now covers a bought spin.
    SetCoins(Coins() + cost);
    CheckSpinAvailable();
}

void FortuneWheel::WatchVideoToSpin() {
    // Raised before the advert is requested. This method adds no spin itself.
    GlobalContants->spinWheel = true;
    if (const Ref<tallyhubcall> analytics = tallyhubcall::InstanceIfAny()) analytics->Event("rewarded_ad_free_spin");
    if (const Ref<RewardedAdsController> adverts = RewardedAdsController::InstanceIfAny()) adverts->ShowRewarded();
}

void FortuneWheel::WatchVideoSpinReward() {
    if (audioSource) audioSource->PlayOneShot(buttonClickClip);
    GlobalContants->spinDoubleReward = true;
    if (const Ref<tallyhubcall> analytics = tallyhubcall::InstanceIfAny())
        analytics->Event("rewarded_ad_double_spin_reward");
    if (const Ref<RewardedAdsController> adverts = RewardedAdsController::InstanceIfAny()) adverts->ShowRewarded();
}

// Lamps

void FortuneWheel::SetAllLamps(const Ui::Sprite& sprite) {
    for (const Ref<DotLight>& lamp : lightObjs) {
        if (lamp && lamp->spRend) lamp->spRend->Sprite = sprite;
    }
}

void FortuneWheel::AnimateWheel(bool playAnim) {
    // Also ends a turn, a result display or a count-up in progress, so callers start such routines
    // after this call.
    StopAllRoutines();
    // A count-up cut short leaves the label to show the balance again.
    countingUp = false;
    shownCoins.reset();
    // A stopped routine may have left lamps lit, so each pattern begins from a dark ring.
    SetAllLamps(dots[0]);
    if (playAnim) {
        StartRoutine(RestingBlink(0, 1));
    } else {
        for (const int first : kChaserStarts) StartRoutine(Chaser(first));
    }
}

Routine FortuneWheel::RestingBlink(int a, int b) {
    while (true) {
        co_await Seconds{kBlinkStep};
        ++count;
        // Even lamps take one sprite and odd lamps the other; swapping a and b before the next
        // step makes them alternate.
        for (int i = 0; i < LightCount(); ++i) lightObjs[i]->spRend->Sprite = dots[i % 2 == 0 ? a : b];
        // A new limit is drawn at each step, so the blinking lasts a varying time but ends by the
        // thirtieth step at the latest.
        if (count < Dice().Range(kFewestBlinks, kMostBlinks)) {
            std::swap(a, b);
            continue;
        }
        StartRoutine(Sweep(0));
        co_return;
    }
}

Routine FortuneWheel::Sweep(int i) {
    for (; i < LightCount(); ++i) {
        lightObjs[i]->spRend->Sprite = dots[1];
        co_await Seconds{kSweepStep};
        lightObjs[i]->spRend->Sprite = dots[0];
        co_await NextFrame{};
    }
    // Without this the next blink would begin with the old count and could go back to a sweep
    // after a single step.
    count = 0;
    StartRoutine(RestingBlink(0, 1));
}

Routine FortuneWheel::Chaser(int i) {
    while (true) {
        co_await Seconds{kChaseWait};
        // Lights lamps in pairs, so i + 1 must exist. With 29 lamps the last pair from 0 is 26 and
        // 27; at 28 the chaser returns to 0 and waits one more step.
        if (i < LightCount() - 1) {
            lightObjs[i]->spRend->Sprite = lightObjs[i + 1]->spRend->Sprite = dots[1];
            co_await Seconds{kChaseLit};
            lightObjs[i]->spRend->Sprite = lightObjs[i + 1]->spRend->Sprite = dots[0];
            i += 2;
        } else {
            i = 0;
        }
    }
}

}  // namespace Game
