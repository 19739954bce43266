#pragma once

#include <cstdint>

#include "game/core/singleton.h"

namespace Game {

/// Puts a few shop items on sale each calendar day.
class SalesManager : public Component, public Singleton<SalesManager, Lookup::Search> {
public:
    bool DebugLog = false;
    int SalesCount = 2;                        ///< Items on sale a day.
    std::vector<int> SalesValues{10, 20, 30};  ///< The possible discounts, in percent.

    /// Draws today's sales, or reads them when they are drawn already. Only the first call counts.
    void Init();
    /// The item's discount today in percent; 0 when it is not on sale.
    static float GetSale(int id);

private:
    void RefreshSales();
    void DrawSales();

    std::int64_t lastSalesUpdateTime = 0;  ///< A file time of the day's midnight.
    bool inited = false;
};

}  // namespace Game
