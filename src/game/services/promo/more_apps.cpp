/*
 * Carries out the visible side of the cross-promotion: it fills and empties the list's rows, runs
 * the full-screen house advert and opens the store pages of other games. ShowAd puts the asker's
 * callback in one slot shared by the adverts, OnFrame brings the close button, and
 * CloseButtonClick hides the adverts under the same parent and answers the callback.
 */
#include "game/services/promo/more_apps.h"

#include "engine/online/store.h"
#include "engine/scene/template.h"
#include "game/services/promo/store_presence.h"

namespace Game {
namespace Perlune::MoreAppsPage {

void MoreAppsScrollController::AddItem(const ItemContainer& item) {
    Object& row = _itemPrefab.Instantiate(*_fitter);
    const Ref<ItemView> view = row.Get<ItemView>();
    // An entry without an action still gets its row; its button merely has no handler added.
    if (item.btnAction) view->btn->Clicked.Add(nullptr, item.btnAction);
    view->appName->Value = item.appName;
    view->icon->Sprite = item.sprite;
    row.SetLocalScale(Vec3{1, 1, 1});
    ++_itemCount;
}

void MoreAppsScrollController::ClearList() {
    _itemCount = 0;
    for (const Ref<Object>& child : _fitter->Children()) child->Destroy();
}

}  // namespace Perlune::MoreAppsPage

std::function<void(AdsResult)>& OfflineAdsFullscreen::callback() {
    static PerRun<std::function<void(AdsResult)>> stored;
    return *stored;
}

void OfflineAdsFullscreen::ShowAd(std::function<void(AdsResult)> action) {
    callback() = std::move(action);
    if (const Ref<Object> parent = Host().Parent()) parent->SetActive(true);
    Host().SetActive(true);
    if (CloseButton) CloseButton->SetActive(false);
    // Real time: an advert shown at second 12 gets its close button on the first frame after
    // second 17.
    timeToEnableCoseButton = Time::RealNow() + kCloseDelay;
}

void OfflineAdsFullscreen::OnFrame() {
    if (Time::RealNow() > timeToEnableCoseButton && CloseButton) CloseButton->SetActive(true);
}

void OfflineAdsFullscreen::CloseButtonClick() {
    if (CloseButton) CloseButton->SetActive(false);
    Object& holder = Host().Parent() ? *Host().Parent() : Host();
    for (const Ref<OfflineAdsFullscreen>& advert : holder.GetAllInChildren<OfflineAdsFullscreen>(Inactive::Include)) {
        advert->Host().SetActive(false);
    }
    // The slot is emptied before the call, so a second close tells no one, and the callback may
    // show another advert without its new entry being wiped.
    if (auto told = std::exchange(callback(), {})) told(AdsResult::Skipped);
}

void ExternalLinkFullscreen::Click() { Online::OpenAddress(ExternalLink); }

void OfflineAdsBanner::SetOrientation(int orientation) {
    const Ref<Ui::Image> picture = Get<Ui::Image>();
    if (!picture) return;
    if (orientation == LandscapeLeft) picture->Sprite = Land;
    if (orientation == Portrait) picture->Sprite = Port;
}

void CrossPromotion::Velantrix() { Online::OpenAddress(StorePage(kVelantrix)); }
void CrossPromotion::Tessivaron() { Online::OpenAddress(StorePage(kTessivaron, "&hl=en")); }
void CrossPromotion::Calvessa() { Online::OpenAddress(StorePage(kCalvessa)); }
void CrossPromotion::Brundlemore() { Online::OpenAddress(StorePage(kBrundlemore)); }

}  // namespace Game
