/*
 * Reports one advert impression to analytics as a single event, with the unit and format from the
 * caller and fixed platform, source and currency.
 */
#include "game/services/network/ad_impression.h"

#include "engine/online/analytics.h"

namespace Game {

void SendAdImpression(const std::string& unit, const std::string& format, std::variant<std::int64_t, double> value) {
    using Engine::Online::Parameter;
    Parameter amount{.Name = "value"};
    // The visit copies whichever type the caller passed, so an integer amount is handed over as an
    // integer and a fractional one as a double, without conversion to a common type.
    std::visit([&](auto number) { amount.Value = number; }, value);
    Engine::Online::Analytics::LogEvent("ad_impression", {
                                                             {"ad_platform", std::string("advela")},
                                                             {"ad_source", std::string("advela")},
                                                             {"ad_unit_name", unit},
                                                             {"ad_format", format},
                                                             std::move(amount),
                                                             {"currency", std::string("USD")},
                                                         });
}

}  // namespace Game
