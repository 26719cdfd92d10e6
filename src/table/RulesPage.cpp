/*
 * Fills the three pages of the help with translated text. Each page pairs a layout file with a
 * table that maps label names to text ids, and its init hands both to RulesPage::load. Load also
 * names the page after its tab, which TutorialView::setContent reads when it builds the tabs.
 * Adding a line to a page therefore takes a label in the layout, a TextId and a table row, but no
 * new code.
 */
#include "table/RulesPage.h"

#include "common/Text.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

namespace quav {
namespace {

using enum TextId;

// Each name has to match a label in the score layout, because load uses the label it finds without
// a check. The order of the rows does not matter, since every label is looked up by name.
// "LabelDiscard" takes the general Throw text, so a change to that wording shows here too.
constexpr RulesPage::Line kScoreLines[] = {
    {"LabelTitle", HelpScoreTitle},
    {"LabelCollectionLine1", HelpAce},
    {"LabelRateLine1", HelpAcePoints},
    {"LabelCollectionLine2", HelpNumbers},
    {"LabelRateLine2", HelpNumbersPoints},
    {"LabelCollectionLine3", HelpJackQueen},
    {"LabelRateLine3", HelpJackQueenPoints},
    {"LabelCollectionLine4", HelpKing},
    {"LabelRateLine4", HelpKingPoints},
    {"LabelCollectionLine5", HelpGoal},
    {"LabelCollectionLine6", HelpTurn},
    {"LabelCollectionLine7", HelpEnd},
    {"LabelHeadingGoal", HelpHeadingGoal},
    {"LabelHeadingTurn", HelpHeadingTurn},
    {"LabelHeadingEnd", HelpHeadingEnd},
    {"LabelHeadingPoints", HelpHeadingPoints},
    {"LabelSet", HelpSet},
    {"LabelRun", HelpRun},
    {"LabelDraw", HelpDraw},
    {"LabelOr", HelpOr},
    {"LabelTake", HelpTake},
    {"LabelDiscard", Throw},
    {"LabelShowAndLayOff", HelpShowAndLayOff},
    {"LabelSpareExample", HelpSpareExample},
};

// Most rows come in pairs, a "LabelCollection" label for the case and a "LabelRate" label for what
// it pays, so a new case normally needs both. The headings and notes at the end stand alone.
constexpr RulesPage::Line kMoneyLines[] = {
    {"LabelTitle", HelpMoneyTitle},
    {"LabelCollectionTakeLine1", HelpFirstTake},
    {"LabelRateTakeLine1", HelpFirstTakePays},
    {"LabelCollectionTakeLine2", HelpSecondTake},
    {"LabelRateTakeLine2", HelpSecondTakePays},
    {"LabelCollectionTakeLine3", HelpThirdTake},
    {"LabelRateTakeLine3", HelpThirdTakePays},
    {"LabelCollectionULine1", HelpU},
    {"LabelRateULine1", HelpUPays},
    {"LabelCollectionUTronLine1", HelpUTron},
    {"LabelRateUTronLine1", HelpUTronPays},
    {"LabelCollectionDenULine1", HelpDenU},
    {"LabelRateDenULine1", HelpDenUPays},
    {"LabelCollectionDenUTronLine1", HelpDenUTron},
    {"LabelRateDenUTronLine1", HelpDenUTronPays},
    {"LabelCollectionNhatLine1", HelpFirst},
    {"LabelRateNhatLine1", HelpFirstPays},
    {"LabelCollectionNhiLine1", HelpSecond},
    {"LabelRateNhiLine1", HelpSecondPays},
    {"LabelCollectionBaLine1", HelpThird},
    {"LabelRateBaLine1", HelpThirdPays},
    {"LabelCollectionBetLine1", HelpLast},
    {"LabelRateBetLine1", HelpLastPays},
    {"LabelCollectionMomLine1", HelpMom},
    {"LabelRateMomLine1", HelpMomPays},
    {"LabelHeadingTakes", HelpHeadingTakes},
    {"LabelHeadingInstantWins", HelpHeadingInstantWins},
    {"LabelHeadingRanks", HelpHeadingRanks},
    {"LabelTakeNote", HelpTakeNote},
    {"LabelMoneyNote", HelpMoneyNote},
    {"LabelJackpotNote", HelpJackpotNote},
};

// A "LabelTier" label holds the term and the "LabelCollection" labels after it its explanation, in
// one or two lines. Some names, such as "LabelCollectionULine1", also occur in the money table
// with another text. They do not clash, because load searches only within its own page.
constexpr RulesPage::Line kTermLines[] = {
    {"LabelTitle", HelpTermsTitle},
    {"LabelTierQorn", TermMeld},
    {"LabelCollectionQornLine1", TermMeldShapes},
    {"LabelCollectionQornLine2", TermMeldTaken},
    {"LabelTierBairac", TermSpareCards},
    {"LabelCollectionBairacLine1", TermSpareCardsMeaning},
    {"LabelTierCa", TermNearMeld},
    {"LabelCollectionCaLine1", TermNearMeldMeaning},
    {"LabelTierNoc", TermDeck},
    {"LabelCollectionNocLine1", TermDeckMeaning},
    {"LabelTierMom", TermMom},
    {"LabelCollectionMomLine1", TermMomMeaning},
    {"LabelTierUKhan", TermUKhan},
    {"LabelCollectionUKhanLine1", TermUKhanMeaning},
    {"LabelTierUTron", TermUTron},
    {"LabelCollectionUTronLine1", TermUTronMeaning},
    {"LabelTierU", TermU},
    {"LabelCollectionULine1", TermUMeaning},
    {"LabelTierAnChot", TermLastTake},
    {"LabelCollectionAnChotLine1", TermLastTakeMeaning},
    {"LabelTierDen", TermDen},
    {"LabelCollectionDenLine1", TermDenMeaning},
    {"LabelTierTai", TermExtraTurn},
    {"LabelCollectionTaiLine1", TermExtraTurnCause},
    {"LabelCollectionTaiLine2", TermExtraTurnEffect},
    {"LabelTierGui", TermLayOff},
    {"LabelCollectionGuiLine1", TermLayOffMeaning},
    {"LabelCollectionGuiLine2", TermLayOffPoints},
};

}  // namespace

// The layout has to be added before the loop, as find looks through this page's own children.
// Texts are taken in the language of the moment and the tables are not kept, so a page shows
// another language only when it is built anew.
void RulesPage::load(const char* layoutFile, TextId tabTitle, std::span<const Line> lines) {
    setName(text(tabTitle));
    addChild(engine::loadLayoutNode(layoutFile));
    for (const Line& line : lines) {
        find<engine::Text>(line.label)->setText(text(line.text));
    }
}

bool RuleCalculationScoreLayout::init() {
    load("ui/Common/RuleCalculationScoreLayout.csb", HelpTabScore, kScoreLines);
    return true;
}

bool RuleCalculationMoneyBetLayout::init() {
    load("ui/Common/RuleCalculationMoneyBetLayout.csb", HelpTabMoney, kMoneyLines);
    return true;
}

// The layout's file name is spelled differently from the class, so a search for the class name
// will not lead to it.
bool RuleDefinitionTermsLayout::init() {
    load("ui/Common/RuleDefinationTermsLayout.csb", HelpTabTerms, kTermLines);
    return true;
}

}  // namespace quav
