#pragma once

#include <deque>

#include "engine/online/adverts_network.h"
#include "engine/scene/system.h"

namespace Engine::Adverts {

/// How the local provider's adverts look. The game installs one; without it they are only state.
class Stage {
public:
    virtual ~Stage() = default;

    virtual void OpenCard(Format format, const std::string& unit) = 0;
    /// Real seconds until the card may be closed, each frame while it is open.
    virtual void CountDown(float secondsLeft) = 0;
    virtual void CloseCard() = 0;

    /// Returns the banner's number for the calls below.
    virtual int AddBanner(BannerSize size, const std::string& unit) = 0;
    virtual void PlaceBanner(int banner, BannerPosition position, bool visible) = 0;
    virtual void RemoveBanner(int banner) = 0;
};

/// Our own advertising network, which contacts nobody. Loads succeed in the next frame, without limit, unless a test
/// has scripted a failure. A full-screen advert shows as a card above everything, on real time: while it is open the
/// game is suspended (no frames, physics or delayed calls; the time scale stays as it was) and hears a pause, then a
/// resume when it closes. What the advert reports comes after that, once each, through this network's own queue,
/// which is drained at the start of every frame, also at time scale 0.
class LocalAdverts : public System, public PrimaryNetwork, public SecondNetwork {
public:
    static constexpr float kRewardedCloseDelay = 3;  ///< Real seconds before a rewarded card can be closed.
    static constexpr std::int64_t kFullScreenMicros = 1500;
    static constexpr std::int64_t kBannerMicros = 120;
    static constexpr auto kAdapterClass = "LocalAdsCoreAdapter";

    LocalAdverts() : System(Order::Device) {}

    void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) override;
    std::shared_ptr<FullScreenAdvert> CreateAdvert(Format format, std::string unit) override;
    std::shared_ptr<BannerView> CreateBanner(std::string unit, BannerSize size, BannerPosition position) override;

    void Initialize(std::string applicationId, bool testMode,
                    std::function<void(bool ok, const std::string& error, const std::string& message)> done) override;
    void Load(std::string placement, SecondNetworkListener listener) override;
    void Show(std::string placement, Format format, SecondNetworkListener listener) override;

    void SetStage(std::unique_ptr<Stage> stage);

    bool IsCardOpen() const { return card.has_value(); }
    std::optional<Format> OpenCardFormat() const;
    /// Real seconds until the open card may be closed.
    float CardClosableIn() const;
    /// What the card's close button does; false while the card may not close yet, or none is open.
    bool CloseCard();
    /// How many cards have opened in this run.
    int CardsShown() const { return cardsShown; }

    // What tests script. A unit or placement of "" stands for all; `times` below 0 for ever.

    void FailLoads(std::string unit, std::string error, int times = -1);
    void FailShows(std::string unit, std::string error, int times = -1);
    /// The second network's rewarded shows of that placement end skipped.
    void SkipShows(std::string placement, int times = -1);
    /// Every load fails for want of adverts to give, as on a device that gets none.
    void SetFilling(bool filling) { this->filling = filling; }
    void ClearScript() { scripts.clear(); }

    /// Answers still waiting for the next frame.
    std::size_t PendingAnswers() const { return answers.size(); }

    void BeginFrame() override;

private:
    enum class Rule { FailLoad, FailShow, Skip };
    struct Script {
        Rule Kind;
        std::string Unit;
        std::string Error;
        int Times;
    };
    struct Pending {
        std::int64_t Frame;
        std::function<void()> Run;
    };
    struct OpenCard {
        Format Kind;
        double ClosableAt;
        std::function<void()> OnClose;
    };

    friend class LocalFullScreen;
    friend class LocalBanner;

    /// Runs it at the start of the next frame that is not suspended.
    void Answer(std::function<void()> run);
    /// The error that a scripted rule gives this unit, used up once; empty when none applies.
    std::optional<std::string> TakeScripted(Rule kind, const std::string& unit);
    std::optional<std::string> LoadFailure(const std::string& unit);
    void Open(Format format, const std::string& unit, std::function<void()> onClose);

    std::deque<Pending> answers;
    std::vector<Script> scripts;
    std::vector<std::string> secondLoaded;
    std::unique_ptr<Stage> stage;
    std::optional<OpenCard> card;
    int cardsShown = 0;
    bool filling = true;
};

LocalAdverts& Local();

}  // namespace Engine::Adverts
