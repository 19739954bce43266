#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// What the game asks of an advertising network, and what the network answers. Every answer comes on the main
/// thread in a later frame, never inside the call that asked.
namespace Engine::Adverts {

enum class Format { Interstitial, RewardedVideo, RewardedInterstitial, AppOpen };
enum class BannerSize { Standard, MediumRectangle };
enum class BannerPosition { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight, Center };

/// What an advert earned, as the network reports it.
struct PaidValue {
    std::string CurrencyCode = "USD";
    std::int64_t Micros = 0;  ///< Millionths of the currency.
};

struct AdapterStatus {
    std::string ClassName;
    bool IsReady = false;
};

/// One full-screen advert of the primary network. It is used once: after a show it is no longer loaded.
/// Each handler is set by whoever owns the advert, and may destroy and replace the advert that calls it.
class FullScreenAdvert {
public:
    virtual ~FullScreenAdvert() = default;

    virtual Format Kind() const = 0;
    virtual const std::string& Unit() const = 0;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    /// Does nothing unless loaded.
    virtual void Show() = 0;
    /// No handler runs after this.
    virtual void Destroy() = 0;

    std::function<void()> Loaded;
    std::function<void(const std::string& error)> FailedToLoad;
    std::function<void()> Opening;  ///< The advert covers the game.
    std::function<void(const std::string& error)> FailedToShow;
    std::function<void()> Impression;
    std::function<void(const PaidValue&)> Paid;
    std::function<void()> EarnedReward;  ///< Rewarded video only.
    std::function<void()> Closed;
};

/// A banner of the primary network, hidden until shown.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual const std::string& Unit() const = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetPosition(BannerPosition position) = 0;
    virtual void Destroy() = 0;

    std::function<void()> Loaded;
    std::function<void(const std::string& error)> FailedToLoad;
    std::function<void(const PaidValue&)> Paid;
};

/// The network that serves every format.
class PrimaryNetwork {
public:
    virtual ~PrimaryNetwork() = default;

    /// Each caller is answered once, with the state of every adapter.
    virtual void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) = 0;
    virtual std::shared_ptr<FullScreenAdvert> CreateAdvert(Format format, std::string unit) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(std::string unit, BannerSize size, BannerPosition position) = 0;
};

/// How a show of the second network ended.
enum class Completion { Completed, Skipped, Unknown };

/// What the second network tells whoever asked it to load or show.
struct SecondNetworkListener {
    std::function<void(const std::string& placement)> Loaded;
    std::function<void(const std::string& placement, const std::string& error, const std::string& message)>
        FailedToLoad;
    std::function<void(const std::string& placement, const std::string& error, const std::string& message)> ShowFailure;
    std::function<void(const std::string& placement)> ShowStart;
    std::function<void(const std::string& placement)> ShowClick;
    std::function<void(const std::string& placement, Completion state)> ShowComplete;
};

/// The network that stands in when the primary has nothing to give: interstitials and rewarded videos by placement.
class SecondNetwork {
public:
    virtual ~SecondNetwork() = default;

    virtual void Initialize(
        std::string applicationId, bool testMode,
        std::function<void(bool ok, const std::string& error, const std::string& message)> done) = 0;
    virtual void Load(std::string placement, SecondNetworkListener listener) = 0;
    /// Shows whatever is loaded for the placement, or answers a show failure. A rewarded one cannot be skipped at once.
    virtual void Show(std::string placement, Format format, SecondNetworkListener listener) = 0;
};

/// The networks of this run: our own local provider (see `LocalAdverts`).
PrimaryNetwork& Primary();
SecondNetwork& Second();

}  // namespace Engine::Adverts
