#pragma once

#include <map>
#include <string>

namespace quav {

/// Sums up the money earned and spent for each reason, and reports it to analytics in batches.
class SvrLog {
public:
    static void addEarnMoney(const std::string& reason, double change);
    /// `change` is negative.
    static void addSpendMoney(const std::string& reason, double change);
    /// Reports the sums and starts again.
    static void logEarnSpendMoney();
    /// Forgets them unreported.
    static void reset();

private:
    static std::map<std::string, double> _mapEarnMoney;
    static std::map<std::string, double> _mapSpendMoney;
};

}  // namespace quav
