/*
 * Adds a refill button and a button for later to an existing banner and sets how long it stays.
 * The banner must already carry a DeactivateByTime, which is fetched here and not added; its time
 * is overwritten with the six seconds.
 */
#include "content/screens/rewards/stamina_refill.h"

#include "game/core/behaviours/timed_switches.h"
#include "game/economy/packs/refill_stamina.h"

namespace Content {

void AddStaminaRefill(Widget banner) {
    constexpr Ui::Icon kAdvert{0xE63A};  // ondemand_video
    constexpr float kHeight = 56;
    constexpr float kAnswerTime = 6;  ///< Seconds that the banner waits for an answer.
    RefillStamina& refill = banner.Add<RefillStamina>();
    banner.Space(Theme::Tight);
    banner.Button("Refill", "Refill", Emphasis::Main, kAdvert)
        .Sized(200, kHeight)
        .OnClick(&refill, &RefillStamina::RefilStamina);
    banner.Button("Later", "Later", Emphasis::Plain).Sized(150, kHeight).OnClick(&refill, &RefillStamina::ShowIntAD);
    banner.Get<DeactivateByTime>().DeactivateTime = kAnswerTime;
}

}  // namespace Content
