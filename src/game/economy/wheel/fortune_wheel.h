#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/curve.h"
#include "engine/ui/sprite.h"
#include "game/core/singleton.h"

namespace Engine {
class AudioSource;
}
namespace Engine::Ui {
class Button;
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game {

class TimerForSpin;

/// One prize sector. Its place among its siblings is its prize; its fifth child carries the prize's picture.
class WheelPart : public Component {
public:
    static constexpr int kPictureChild = 4;

    Ref<Ui::Image> spRend;
    Ref<Ui::Text> valueText;
    std::vector<Ref<class DotForSound>> pointCollider;
    int myIndex = 0;

    /// The pointer has come over this sector.
    void OnPointerEnter();

private:
    void OnStart() override;
};

/// A peg on the rim, which flicks the pointer as it passes.
class DotForSound : public Component {
public:
    Ref<Ui::Image> pointSprite;  ///< Its own image when none is set.

    /// The pointer has struck this peg.
    void OnPointerHit();

private:
    void OnCreate() override;
};

/// One lamp of the ring.
class DotLight : public Component {
public:
    Ref<Ui::Image> spRend;

private:
    void OnCreate() override;
};

/// A prize wheel on a panel of its own. It turns for a timed free turn, a stored spin or coins; the sector that last
/// passed the pointer is the prize, which the player collects as it is or doubled. Coins and gems are the player's
/// own counters.
class FortuneWheel : public Component, public Singleton<FortuneWheel, Lookup::Search> {
public:
    static constexpr auto kSpinsKey = "Spins";
    static constexpr auto COINS_COUNT = "COINS_COUNT";
    static constexpr auto kSpinAndWin = "Spin And Win";
    static constexpr auto kGetSpins = "Get Spins";
    static constexpr auto kSpinsLabel = "Spins: ";
    static constexpr int kDrawnPositions = 12;  ///< The draw ignores the prize count.

    enum SpinKind { NoSpin = 0, TimedTurn = 1, StoredSpin = 2, BoughtSpin = 3 };

    Ref<Object> spinObj, uiCanvas;
    std::vector<std::string> prizes = std::vector<std::string>(8);
    std::vector<Ref<Object>> winParticles;
    Ref<Object> confetti;
    AudioClip tingSound;
    int speedMultiplier = 5;  ///< Whole turns added to every spin.
    int duration = 5;         ///< Seconds that a spin lasts.
    bool timedTurn = true, availableTurn = true, coinsTurn = true;
    int spinAvailable = 2;
    int cost = 300;                            ///< Coins for a spin.
    std::array<Ui::Sprite, 2> illuminatiDots;  ///< Lamp off, lamp on.
    Curve animationCurve = Curve::Eased({{0, 0}, {1, 1}});
    Ref<Ui::Button> spinButton;
    Ref<Object> Arrow, VideoIcon, CoinsAnim;
    Ref<Ui::Text> coinsText, selectedText;
    Ref<Ui::Image> selectedImage;
    Ref<TimerForSpin> timer4Spin;
    Ref<Object> wheelToRotate, wheelPartsParent, lightsParent;
    Ref<Object> winPanel, DoubleRewardButton, TryAgainButton;
    Ref<Ui::Text> winPanalText;
    Ref<Ui::Image> winPanalImage, winPanalJackPotImage;
    Ui::Sprite selectedSprite;
    Ref<AudioSource> audioSource;
    AudioClip coinsCounting, Duck, crowdLossSound, Spin, FrypanImapct, Jackpot, coinPickClip, crowdWinSound,
        buttonClickClip;

    int SelectedReward() const { return _selectReward; }
    void SetSelectedReward(int value);
    /// The player's money.
    int Coins() const;
    void SetCoins(int value);
    /// The player's gems.
    int Gems() const;
    void SetGems(int value);
    bool IsSpinning() const { return spinning; }
    int SpinType() const { return spinType; }
    float AnglePerReward() const { return anglePerReward; }
    float AnglePerLight() const { return anglePerLight; }
    int RewardCount() const { return static_cast<int>(prizes.size()); }
    int LightCount() const { return static_cast<int>(lightObjs.size()); }
    const std::vector<Ref<WheelPart>>& WheelParts() const { return wheelParts; }
    const std::vector<Ref<DotLight>>& Lights() const { return lightObjs; }
    /// The caption of the spin button: the timer's text.
    Ref<Ui::Text> Caption() const;

    void OpenSpinPanel();
    void onClickSpinNow();
    void GiveReward() { Collect(1); }
    void GiveDoubleReward() { Collect(2); }
    void WatchVideoToSpin();
    void WatchVideoSpinReward();
    void AddCoins();
    void AddSpin() { AddStoredSpins(1); }
    void AddSpins() { AddStoredSpins(5); }
    void HitStart(Ui::Image& peg);
    void CheckSpinAvailable();
    void StartSpin();
    void AnimateWheel(bool playAnim);
    /// Thousands separated by commas, no decimals.
    static std::string GetValueFormated(int value);
    /// The win panel's text for a prize; none for a name without a meaning.
    static std::optional<std::string> WinText(const std::string& prize);

private:
    static constexpr int kExtraSources = 5;
    static constexpr int kLampGapStart = 7, kLampGaps = 7;
    static constexpr float kCountUpSeconds = 1.5f;

    void OnCreate() override;
    void OnFrame() override;

    void AddStoredSpins(int count);
    /// On the first extra source that is free; with none free, no tick.
    void PlayHitClip();
    void SetCaption(const std::string& text);
    void SetButtonUsable(bool usable);
    void LayOutSectors();
    void LayOutLamps();
    void SetAllLamps(const Ui::Sprite& sprite);
    /// Which sectors and pegs the pointer passed since the last frame.
    void FollowPointer();
    void Collect(int times);
    void Grant(const std::string& prize, int times);
    void RefreshPowerUps();
    void ShowParticles(bool shown);
    void ShowWinPanal();

    Routine RotateWheel(float time, float target);
    Routine ShowHideParticles();
    Routine CountUp(int target, int start);
    Routine RestingBlink(int a, int b);
    Routine Sweep(int i);
    Routine Chaser(int i);

    int _selectReward = 0;
    int count = 0;
    std::vector<Ref<AudioSource>> audSource;
    std::vector<Ref<WheelPart>> wheelParts;
    std::vector<Ref<DotLight>> lightObjs;
    std::array<Ui::Sprite, 2> dots;
    bool spinning = false;
    float anglePerReward = 0, anglePerLight = 0;
    int spinType = NoSpin;
    std::optional<float> lastAngle;
    bool countingUp = false;
    std::optional<int> shownCoins;  ///< The wheel's turn, as the pointer last saw it.
};

}  // namespace Game
