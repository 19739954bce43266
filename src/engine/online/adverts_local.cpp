/*
 * Plays two advert networks inside the game, from loading to payment. Results are queued with
 * their frame number and run by BeginFrame in a later frame, so a caller is not called back from
 * within its own call. A show opens a card that pauses and suspends the game, which also holds the
 * queue. CloseCard lets the game go on and queues the events of the show. Scripts set beforehand
 * decide which loads and shows fail and which are skipped.
 */
#include "engine/online/adverts_local.h"

#include <algorithm>

#include "engine/base/guard.h"
#include "engine/base/log.h"
#include "engine/scene/application.h"
#include "engine/scene/time.h"

namespace Engine::Adverts {
namespace {

constexpr auto kNoFill = "No fill";
constexpr auto kNotReady = "NOT_READY";

bool IsRewarded(Format format) { return format == Format::RewardedVideo || format == Format::RewardedInterstitial; }

/// Calls the handler as it stands when the answer comes: whoever owns the advert may have replaced it by then.
template <class Handler, class... Args>
void Raise(const Handler& handler, const Args&... args) {
    // The copy keeps the function alive while it runs, even if it replaces or clears the handler
    // it was called through.
    if (const Handler copy = handler) copy(args...);
}

}  // namespace

// A successful load makes the advert ready and a show uses that up, so each show needs a load
// before it. Queued answers hold a shared pointer, so the advert lives until they have run even if
// its owner lets go. The network is held by reference and must outlive it.
class LocalFullScreen : public FullScreenAdvert, public std::enable_shared_from_this<LocalFullScreen> {
public:
    LocalFullScreen(LocalAdverts& network, Format format, std::string unit)
        : network(network), format(format), unit(std::move(unit)) {}

    Format Kind() const override { return format; }
    const std::string& Unit() const override { return unit; }
    bool IsLoaded() const override { return loaded && !destroyed; }

    void Load() override {
        if (destroyed || loading) return;
        loading = true;
        // Decided at the call, not when the answer comes, so scripted failures are used up in the
        // order of the calls.
        const auto failure = network.LoadFailure(unit);
        Answer([failure](LocalFullScreen& self) {
            self.loading = false;
            if (failure) return Raise(self.FailedToLoad, *failure);
            self.loaded = true;
            Raise(self.Loaded);
        });
    }

    void Show() override {
        if (!IsLoaded()) return;
        // Cleared before the scripted failure is looked up, so a failed show also needs a new
        // load.
        loaded = false;
        if (const auto failure = network.TakeScripted(LocalAdverts::Rule::FailShow, unit)) {
            return Answer([failure](LocalFullScreen& self) { Raise(self.FailedToShow, *failure); });
        }
        network.Open(format, unit, [self = shared_from_this()] { self->ReportShow(); });
    }

    void Destroy() override { destroyed = true; }

private:
    // Runs when the card closes, so even Opening is raised after the advert is over. Each event is
    // queued on its own: if a handler destroys the advert, the remaining ones are dropped. The
    // impression is reported for app-open adverts alone, and the reward for rewarded videos but
    // not for rewarded interstitials.
    void ReportShow() {
        Answer([](LocalFullScreen& self) { Raise(self.Opening); });
        if (format == Format::AppOpen) Answer([](LocalFullScreen& self) { Raise(self.Impression); });
        Answer([](LocalFullScreen& self) { Raise(self.Paid, PaidValue{.Micros = LocalAdverts::kFullScreenMicros}); });
        if (format == Format::RewardedVideo) Answer([](LocalFullScreen& self) { Raise(self.EarnedReward); });
        Answer([](LocalFullScreen& self) { Raise(self.Closed); });
    }

    void Answer(std::function<void(LocalFullScreen&)> run) {
        network.Answer([self = shared_from_this(), run = std::move(run)] {
            // Tested when the answer runs, since Destroy may have been called while it was
            // waiting.
            if (!self->destroyed) run(*self);
        });
    }

    LocalAdverts& network;
    Format format;
    std::string unit;
    bool loading = false;
    bool loaded = false;
    bool destroyed = false;
};

// Visibility and loading are tracked apart and may come in either order: a Show before the first
// load is remembered, and Place applies it when the load succeeds. A later failed load leaves the
// banner as it was.
class LocalBanner : public BannerView, public std::enable_shared_from_this<LocalBanner> {
public:
    LocalBanner(LocalAdverts& network, std::string unit, BannerSize size, BannerPosition position)
        : network(network), unit(std::move(unit)), position(position) {
        // The parameter has been moved from by now, so the member has to be named. Without a stage
        // there is no art, and the banner still answers loads.
        if (network.stage) art = network.stage->AddBanner(size, this->unit);
    }

    const std::string& Unit() const override { return unit; }

    void Load() override {
        if (destroyed) return;
        const auto failure = network.LoadFailure(unit);
        Answer([failure](LocalBanner& self) {
            if (failure) return Raise(self.FailedToLoad, *failure);
            self.loaded = true;
            self.Place();
            Raise(self.Loaded);
            Raise(self.Paid, PaidValue{.Micros = LocalAdverts::kBannerMicros});
        });
    }

    void Show() override {
        visible = true;
        Place();
    }
    void Hide() override {
        visible = false;
        Place();
    }
    void SetPosition(BannerPosition value) override {
        position = value;
        Place();
    }

    void Destroy() override {
        // The exchange lets a second Destroy do nothing, so the art is removed from the stage only
        // once.
        if (std::exchange(destroyed, true)) return;
        if (art && network.stage) network.stage->RemoveBanner(*art);
    }

private:
    /// A banner shows only once something has loaded into it.
    void Place() {
        if (art && !destroyed && network.stage) network.stage->PlaceBanner(*art, position, visible && loaded);
    }

    void Answer(std::function<void(LocalBanner&)> run) {
        network.Answer([self = shared_from_this(), run = std::move(run)] {
            if (!self->destroyed) run(*self);
        });
    }

    LocalAdverts& network;
    std::string unit;
    BannerPosition position;
    std::optional<int> art;
    bool loaded = false;
    bool visible = false;
    bool destroyed = false;
};

void LocalAdverts::Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
    Answer([done = std::move(done)] {
        if (done) done({{.ClassName = kAdapterClass, .IsReady = true}});
    });
}

std::shared_ptr<FullScreenAdvert> LocalAdverts::CreateAdvert(Format format, std::string unit) {
    return std::make_shared<LocalFullScreen>(*this, format, std::move(unit));
}

std::shared_ptr<BannerView> LocalAdverts::CreateBanner(std::string unit, BannerSize size, BannerPosition position) {
    return std::make_shared<LocalBanner>(*this, std::move(unit), size, position);
}

void LocalAdverts::Initialize(std::string, bool,
                              std::function<void(bool ok, const std::string& error, const std::string& message)> done) {
    Answer([done = std::move(done)] {
        if (done) done(true, "", "");
    });
}

void LocalAdverts::Load(std::string placement, SecondNetworkListener listener) {
    const auto failure = LoadFailure(placement);
    Answer([this, placement, failure, listener = std::move(listener)] {
        if (failure) return Raise(listener.FailedToLoad, placement, std::string(kNoFill), *failure);
        // Loading a placement twice still allows only one show.
        if (std::ranges::find(secondLoaded, placement) == secondLoaded.end()) secondLoaded.push_back(placement);
        Raise(listener.Loaded, placement);
    });
}

void LocalAdverts::Show(std::string placement, Format format, SecondNetworkListener listener) {
    const auto loaded = std::ranges::find(secondLoaded, placement);
    // Looked up even if nothing is loaded, so such a call uses up a scripted failure as well. A
    // scripted failure returns before the erase and leaves the placement loaded, unlike a
    // full-screen advert.
    const auto failure = TakeScripted(Rule::FailShow, placement);
    if (loaded == secondLoaded.end() || failure) {
        const std::string message = failure.value_or("Placement " + placement + " is not ready");
        return Answer([placement, message, listener = std::move(listener)] {
            Raise(listener.ShowFailure, placement, std::string(kNotReady), message);
        });
    }
    secondLoaded.erase(loaded);
    // A scripted skip is taken only here, once the show goes ahead, so failed shows do not use it
    // up.
    const Completion end = TakeScripted(Rule::Skip, placement) ? Completion::Skipped : Completion::Completed;
    Open(format, placement, [this, placement, end, listener = std::move(listener)] {
        Answer([placement, listener] { Raise(listener.ShowStart, placement); });
        Answer([placement, end, listener] { Raise(listener.ShowComplete, placement, end); });
    });
}

void LocalAdverts::SetStage(std::unique_ptr<Stage> value) { stage = std::move(value); }

std::optional<Format> LocalAdverts::OpenCardFormat() const {
    if (!card) return std::nullopt;
    return card->Kind;
}

float LocalAdverts::CardClosableIn() const {
    if (!card) return 0;
    return static_cast<float>(std::max(0.0, card->ClosableAt - Time::RealNow()));
}

bool LocalAdverts::CloseCard() {
    if (!card || CardClosableIn() > 0) return false;
    // Moved out first, because resetting the card would destroy it. The card is gone and the game
    // resumed before it runs, so the callback finds no card in its way.
    const std::function<void()> onClose = std::move(card->OnClose);
    card.reset();
    if (stage) stage->CloseCard();
    Application& game = Application::Current();
    game.SetSuspended(false);
    game.SetPaused(false);
    onClose();
    return true;
}

void LocalAdverts::FailLoads(std::string unit, std::string error, int times) {
    scripts.push_back({Rule::FailLoad, std::move(unit), std::move(error), times});
}

void LocalAdverts::FailShows(std::string unit, std::string error, int times) {
    scripts.push_back({Rule::FailShow, std::move(unit), std::move(error), times});
}

void LocalAdverts::SkipShows(std::string placement, int times) {
    scripts.push_back({Rule::Skip, std::move(placement), "", times});
}

void LocalAdverts::BeginFrame() {
    // Comes before the suspension check, since an open card suspends the game and its countdown
    // would otherwise stand still.
    if (card && stage) stage->CountDown(CardClosableIn());
    if (Application::Current().IsSuspended()) return;
    const std::int64_t frame = Time::FrameCount();
    // An answer queued in frame 10 runs in frame 11 at the earliest. Answers that handlers add
    // during this loop carry the current frame, so they wait too and the loop ends.
    while (!answers.empty() && answers.front().Frame < frame) {
        // Taken off the queue before it runs, so the handler is free to queue more answers.
        const std::function<void()> run = std::move(answers.front().Run);
        answers.pop_front();
        Guarded(this, "an advert's answer", run);
        // A handler may have opened a card: the rest waits until it closes.
        if (card) break;
    }
}

void LocalAdverts::Answer(std::function<void()> run) { answers.push_back({Time::FrameCount(), std::move(run)}); }

std::optional<std::string> LocalAdverts::TakeScripted(Rule kind, const std::string& unit) {
    const auto rule = std::ranges::find_if(scripts, [&](const Script& script) {
        // An empty unit matches every unit, and the oldest matching script wins. A positive count
        // goes down with each use, so 2 fails two calls and lets the third through, while a
        // negative count never runs out.
        return script.Kind == kind && (script.Unit.empty() || script.Unit == unit) && script.Times != 0;
    });
    if (rule == scripts.end()) return std::nullopt;
    if (rule->Times > 0) --rule->Times;
    return rule->Error;
}

std::optional<std::string> LocalAdverts::LoadFailure(const std::string& unit) {
    // Scripts go first, so a scripted message is reported even while the network is not filling.
    if (auto scripted = TakeScripted(Rule::FailLoad, unit)) return scripted;
    if (!filling) return std::string(kNoFill);
    return std::nullopt;
}

void LocalAdverts::Open(Format format, const std::string& unit, std::function<void()> onClose) {
    if (card) {
        // Only one card covers the game; a second show ends as if it had been closed at once.
        Log::Warning("An advert was shown over another");
        return Answer(std::move(onClose));
    }
    // Other formats can be closed at once; only the rewarded ones make the player wait.
    const float delay = IsRewarded(format) ? kRewardedCloseDelay : 0;
    card = OpenCard{format, Time::RealNow() + delay, std::move(onClose)};
    ++cardsShown;
    if (stage) stage->OpenCard(format, unit);
    Application& game = Application::Current();
    game.SetPaused(true);
    game.SetSuspended(true);
}

LocalAdverts& Local() { return Use<LocalAdverts>(); }
// Both networks come from Local(), so they share the card, the scripts and the queue: a show on
// one can find the other's card open.
PrimaryNetwork& Primary() { return Local(); }
SecondNetwork& Second() { return Local(); }

}  // namespace Engine::Adverts
