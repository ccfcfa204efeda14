#pragma once

#include <string>

namespace game {

/// Where collected income is reported: the rise of soft money since the last report, under a
/// category, source, area and level. Analytics serves it through the composition root.
class IMoneyIncomeReport {
 public:
  virtual ~IMoneyIncomeReport() = default;
  virtual void DetectMoneyIncome(const std::string& category, const std::string& source,
                                 const std::string& area, int sourceLevel) = 0;
};

}  // namespace game
