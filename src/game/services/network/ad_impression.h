#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Game {

/// Reports a paid advert to the analytics service as "ad_impression", with its six parameters in their order.
/// `value` is in the network's micro-units, undivided: some callers send it whole, others as a fraction.
void SendAdImpression(const std::string& unit, const std::string& format, std::variant<std::int64_t, double> value);

}  // namespace Game
