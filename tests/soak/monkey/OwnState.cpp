#include "soak/monkey/OwnState.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include <fmt/core.h>

#include "channel/Slot.h"
#include "common/Calendar.h"
#include "common/JsonHelper.h"
#include "common/Numbers.h"
#include "engine/action/Scheduler.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyPlace.h"
#include "lobby/LobbyScene.h"
#include "popups/GetMoneyToPlayPopup.h"
#include "popups/MailboxPopup.h"
#include "popups/VideoRewardsPopup.h"
#include "server/dispatch/AnswerItems.h"
#include "server/profile/SvrLevel.h"
#include "server/profile/SvrUserProfile.h"
#include "server/services/SvrHourlyBonus.h"
#include "server/services/SvrMailbox.h"
#include "server/services/SvrShop.h"
#include "server/services/SvrTimeBonus.h"
#include "soak/Soak.h"
#include "soak/monkey/Logbook.h"
#include "soak/monkey/Screen.h"
#include "support/game/TableGame.h"
#include "table/GPVorlScene.h"
#include "table/GPVorlUserSlotNode.h"
#include "ui/base/InterfacePopupBoard.h"
#include "ui/widgets/Rewards.h"

namespace quav::soak {
namespace {

using engine::Node;
using Wanted = std::function<bool(const Node&)>;

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
// A count-down ticks just past each second of the clock: 10 ms past it, and up to a millisecond later, as
// the wait for the tick is taken from the clock's whole milliseconds. Timers may come this much early.
constexpr std::int64_t kTickPastTheSecond = 10'000;
constexpr std::int64_t kTickLatePastTheSecond = 11'000;
constexpr std::int64_t kTimerEarliness = 10;

constexpr const char* kMarker = "ImageNotify";
// Those of the hourly bonus's button that show in one state only.
constexpr const char* kHourlyParts[] = {"PanelParticle", "BMLabelGetNow", "ImgGet", "BMLabelTitle",
                                        "BMLabelCountDown"};

// The first descendant wanted, depth first. On the scene itself rather than in a popup, where buttons of the
// same names may lie, unless `intoPopups`.
const Node* findBelow(const Node& node, const Wanted& wanted, bool intoPopups = false) {
    for (const auto& child : node.children()) {
        if (!intoPopups && dynamic_cast<const InterfacePopupBoard*>(child.get())) {
            continue;
        }
        if (wanted(*child)) {
            return child.get();
        }
        if (const Node* found = findBelow(*child, wanted, intoPopups)) {
            return found;
        }
    }
    return nullptr;
}

const Node* findOnScene(const Node& node, std::string_view name) {
    return findBelow(node, [name](const Node& child) { return child.name() == name; });
}

// Anywhere on stage, closing too.
template <class Popup>
const Popup* popupOnStage() {
    return dynamic_cast<const Popup*>(findBelow(
        *engine::stage().runningScene(), [](const Node& node) { return dynamic_cast<const Popup*>(&node); },
        true));
}

template <class T>
const T* find(const Node& node, std::string_view name) {
    return dynamic_cast<const T*>(findOnScene(node, name));
}

std::string shownOrNot(bool shown) {
    return shown ? "shown" : "hidden";
}

std::string oneOf(const std::vector<std::string>& allowed) {
    std::string text;
    for (const std::string& each : allowed) {
        text += (text.empty() ? "\"" : " or \"") + each + "\"";
    }
    return text;
}

void expectOneOf(const std::string& what, const std::string& shown, const std::vector<std::string>& allowed) {
    if (std::ranges::count(allowed, shown) == 0) {
        throw Fault(fmt::format("{}: the screen has \"{}\", the server {}", what, shown, oneOf(allowed)));
    }
}

// What the server says.

double serversMoney() {
    return SvrUserProfile::getMoney();
}

// As the answers carry it.
std::string mailboxTextOfServer() {
    const JsonDocument answer = JsonHelper::parseStringToJson(
        JsonObject().add("mailbox_list", SvrMailbox::_listMailbox, describeMailKey).toString());
    return JsonHelper::convertValueToString(JsonHelper::getValue(answer, "mailbox_list"));
}

// As the list of tables of a profile's answer would say it now.
bool offersTableWithinMeans() {
    return std::ranges::any_of(SvrShop::getTables(), [](const SvrTable& table) {
        const JsonDocument item = JsonHelper::parseStringToJson(describeTable(table).toString());
        return JsonHelper::getInt(item, "table_status") == static_cast<int>(ShopStatus::Buyable) &&
               serversMoney() >= JsonHelper::getDouble(item, "table_price");
    });
}

// The whole seconds of the clock at which a count-down may have ticked last.
std::vector<double> secondsOfLastTick() {
    const std::int64_t intoTheSecond = engine::wallClock().microsecondsSinceEpoch() % kMicrosecondsPerSecond;
    const double now = GameUtils::now();
    if (intoTheSecond < kTickPastTheSecond - kTimerEarliness) {
        return {now - 1};
    }
    if (intoTheSecond >= kTickLatePastTheSecond) {
        return {now};
    }
    return {now, now - 1};
}

// What the screen shows.

std::string textOf(const Node& node, std::string_view name) {
    const auto* text = dynamic_cast<const engine::Text*>(node.descendantByName(name));
    return text ? text->text() : "(none)";
}

std::string hourlyLook(bool ready, const std::string& countDown, const std::string& money) {
    return ready ? "ready, " + money : "waiting " + countDown + ", " + money;
}

// Which of its parts show, each as a letter or a dot.
std::string partsOfHourlyLook(const Node& button) {
    std::string parts;
    for (const char* part : kHourlyParts) {
        parts += button.descendantByName(part)->isVisible() ? part[0] : '.';
    }
    return parts;
}

// As a ready button or a waiting one shows them.
std::string partsOfHourlyLook(bool ready) {
    std::string parts;
    for (const char* part : kHourlyParts) {
        parts += (part == std::string_view("BMLabelTitle") || part == std::string_view("BMLabelCountDown")) !=
                         ready
                     ? part[0]
                     : '.';
    }
    return parts;
}

std::string giftLook(bool stirs) {
    return stirs ? "stirring" : "still";
}

// "stirring", "still", or something between.
std::string giftLookOf(const Node& gift) {
    const bool boxMoves = gift.descendantByName("ImageBox")->hasActions();
    const std::vector<const Node*> glows{gift.descendantByName("ImageGlow0"),
                                         gift.descendantByName("ImageGlow1")};
    if (boxMoves && std::ranges::all_of(
                        glows, [](const Node* glow) { return glow->isVisible() && glow->hasActions(); })) {
        return giftLook(true);
    }
    if (!boxMoves && std::ranges::none_of(glows, [](const Node* glow) { return glow->isVisible(); })) {
        return giftLook(false);
    }
    return fmt::format("box {}, glows {} {}", boxMoves ? "wobbling" : "still",
                       shownOrNot(glows[0]->isVisible()), shownOrNot(glows[1]->isVisible()));
}

// The checks.

void checkMarker(const std::string& what, const Node& marker, bool truth, Logbook& log) {
    expectOneOf(what, shownOrNot(marker.isShown()), {shownOrNot(truth)});
    log.countCheck("checked: " + what);
}

// Of a button that shows.
const Node* markerOf(const Node& lobby, std::string_view button) {
    const Node* found = findOnScene(lobby, button);
    return found && found->isShown() ? found->descendantByName(kMarker) : nullptr;
}

// The mailbox re-evaluates the marker when it closes.
void checkMailMarker(const Node& lobby, Logbook& log) {
    if (const Node* marker = markerOf(lobby, "ButtonMail"); marker && !popupOnStage<MailboxPopup>()) {
        checkMarker("the mail marker", *marker, LobbyScene::hasNewMail(mailboxTextOfServer()), log);
    }
}

void checkShopMarker(const Node& lobby, Logbook& log) {
    if (const Node* marker = markerOf(lobby, "ButtonShop")) {
        checkMarker("the shop's marker", *marker, offersTableWithinMeans(), log);
    }
}

// What the player sees: a bought place hides its lock panel, and the marker with it, whatever the money.
void checkPlaceMarkers(const Node& lobby, Logbook& log) {
    for (const SvrCity& city : SvrShop::getCities()) {
        const LobbyPlace* place = LobbyPlace::getLobbyPlaceByID(city.id);
        const Node* layout =
            place ? findBelow(lobby,
                              [place](const Node& node) {
                                  return place->checkTouchCity(dynamic_cast<const engine::Widget*>(&node));
                              })
                  : nullptr;
        if (layout && layout->isShown()) {
            checkMarker(fmt::format("the marker of place {}", city.id),
                        *layout->descendantByName("PanelLock")->descendantByName(kMarker),
                        !SvrShop::isBuyCity(city.id) && serversMoney() >= city.purchase_price, log);
        }
    }
}

void checkLevel(const std::string& what, const Node& holder, Logbook& log) {
    expectOneOf(what, textOf(holder, "TextLevel"), {fmt::format("Lv. {}", SvrLevel::getLevel())});
    log.countCheck("checked: " + what);
}

void checkName(const Node& lobby, Logbook& log) {
    expectOneOf("the lobby's name", textOf(lobby, "TextBMNameUser"), {SvrUserProfile::getName()});
    log.countCheck("checked: the lobby's name");
}

void checkLevelBar(const Node& lobby, Logbook& log) {
    const auto* bar = find<engine::Slider>(lobby, "LevelSlider");
    const int needed = SvrLevel::getNextLevelExp();
    const int percent = needed > 0 ? truncateTo<int>(SvrLevel::getLevelExp() * double{kPercent} / needed) : 0;
    expectOneOf("the lobby's level bar", std::to_string(bar->percent()), {std::to_string(percent)});
    log.countCheck("checked: the lobby's level bar");
}

// Once it is at rest: opaque, and neither sliding nor pulsing. The answer that showed it has started the
// server's first wait, so that reading the amount stores nothing.
void checkHourlyButton(const std::string& what, const Node* node, bool ticksCaughtUp, Logbook& log) {
    const auto* button = dynamic_cast<const engine::Widget*>(node);
    if (!button || !button->isShown() || button->opacity() != engine::kOpaque || button->hasActions() ||
        !ticksCaughtUp) {
        return;
    }
    const double due = SvrHourlyBonus::getCurrentHourlyBonusCountDown();
    const std::string money = rewardText(SvrHourlyBonus::getCurrentHourlyBonus());
    std::vector<std::string> allowed;
    for (const double second : secondsOfLastTick()) {
        // The last second shows 00:00:00 until the next tick makes it ready; an answer makes it ready at
        // once.
        if (const double left = due - second; left >= 0) {
            allowed.push_back(hourlyLook(false, GameUtils::getTimeTextFromNumber(left), money));
        }
        if (due - second <= 0) {
            allowed.push_back(hourlyLook(true, "", money));
        }
    }
    const bool ready = button->isEnabled();
    expectOneOf(what, hourlyLook(ready, textOf(*button, "BMLabelCountDown"), textOf(*button, "BMLabelMoney")),
                allowed);
    expectOneOf(what + "'s parts", partsOfHourlyLook(*button), {partsOfHourlyLook(ready)});
    log.countCheck(fmt::format("checked: {}, {}", what, ready ? "ready" : "waiting"));
}

// The gift reads the clock on the count-downs' ticks. The ladder asks for the gift's state when it closes.
void checkGift(const std::string& what, const Node* gift, bool ticksCaughtUp, Logbook& log) {
    if (!gift || !gift->isShown() || popupOnStage<VideoRewardsPopup>() || !ticksCaughtUp) {
        return;
    }
    const double opensAt = SvrTimeBonus::getVideoRewardFirstActionTime();
    std::vector<std::string> allowed;
    for (const double second : secondsOfLastTick()) {
        allowed.push_back(giftLook(opensAt != SvrTimeBonus::kNever && second >= opensAt));
    }
    const std::string shown = giftLookOf(*gift);
    expectOneOf(what, shown, allowed);
    log.countCheck(fmt::format("checked: {}, {}", what, shown));
}

// Over the lobby or a table, when one is open: the first, which the scene keeps up to date.
void checkOffersGift(bool ticksCaughtUp, Logbook& log) {
    if (const auto* offer = popupOnStage<GetMoneyToPlayPopup>()) {
        checkGift("the offer's gift", offer->descendantByName("ButtonVideoBonusReward"), ticksCaughtUp, log);
    }
}

void checkLobby(const Node& root, bool ticksCaughtUp, Logbook& log) {
    const Node* lobby =
        findBelow(root, [](const Node& node) { return dynamic_cast<const LobbyScene*>(&node); });
    if (!lobby) {
        return;
    }
    checkMailMarker(*lobby, log);
    checkShopMarker(*lobby, log);
    checkPlaceMarkers(*lobby, log);
    checkName(*lobby, log);
    checkLevel("the lobby's level", *lobby, log);
    checkLevelBar(*lobby, log);
    checkHourlyButton("the lobby's hourly bonus", findOnScene(*lobby, "ButtonHourlyBonus"), ticksCaughtUp,
                      log);
    checkGift("the lobby's gift", findOnScene(*lobby, "ButtonVideoBonusReward"), ticksCaughtUp, log);
}

bool isUsersSeat(const Node& node) {
    const auto* seat = dynamic_cast<const GPVorlUserSlotNode*>(&node);
    return seat && seat->isActive() && seat->getSlotIdx() == kUserSlot;
}

// While it counts the money or climbs to a new level, it shows neither at rest.
bool isMoving(const Node& seat) {
    return engine::Scheduler::current()->isBusy([&](const Node& node) { return &node == &seat; });
}

void checkTable(const Node& table, bool ticksCaughtUp, Logbook& log) {
    if (const Node* seat = findBelow(table, isUsersSeat);
        seat && seat->isShown() && seat->descendantByName("TextLevel") && !isMoving(*seat)) {
        checkLevel("the seat's level", *seat, log);
    }
    if (const Node* strip = findOnScene(table, "LayoutRewards"); strip && strip->isShown()) {
        checkHourlyButton("the table's hourly bonus", strip->descendantByName("ButtonHourlyBonus"),
                          ticksCaughtUp, log);
        checkGift("the table's gift", strip->descendantByName("ButtonVideoBonusReward"), ticksCaughtUp, log);
    }
}

}  // namespace

void checkOwnState(const Screen& screen, bool ticksCaughtUp, Logbook& log) {
    if (screen.scene == "lobby") {
        checkLobby(*engine::stage().runningScene(), ticksCaughtUp, log);
    } else if (const Node* table = test::TableGame::table(); screen.scene == "table" && table) {
        checkTable(*table, ticksCaughtUp, log);
    } else {
        return;
    }
    checkOffersGift(ticksCaughtUp, log);
}

}  // namespace quav::soak
