#pragma once

#include <span>

#include "common/TextId.h"
#include "engine/ui/Widget.h"

namespace quav {

/// A page of the help: a layout whose labels are written once, in the current language. The page's name is
/// the title of its tab.
class RulesPage : public engine::Widget {
public:
    struct Line {
        const char* label;
        TextId text;
    };

protected:
    void load(const char* layoutFile, TextId tabTitle, std::span<const Line> lines);
};

/// How a match is played and a hand is scored.
class RuleCalculationScoreLayout : public RulesPage {
public:
    bool init() override;
};

/// Who pays how many bets. The amounts in its texts are those of server/match/MatchSettlement.cpp.
class RuleCalculationMoneyBetLayout : public RulesPage {
public:
    bool init() override;
};

/// The game's terms.
class RuleDefinitionTermsLayout : public RulesPage {
public:
    bool init() override;
};

}  // namespace quav
