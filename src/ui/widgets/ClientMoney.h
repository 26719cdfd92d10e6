#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "channel/MessageID.h"
#include "common/JsonFwd.h"
#include "common/NodeSingleton.h"
#include "engine/scene/Node.h"

namespace engine {
class Scene;
}

namespace quav {

class MoneyFollower;

/// The user's money on the client, and its one owner. The server decides every amount; the client's figure
/// (`UserData::getMoney`) changes only through `take`, and only this class asks the server for it again
/// (request 13), whose answer the running screen takes like any other figure.
///
/// Beside the screens, it hears every answer that reports the user's total or pays money. At the end of a
/// frame in which the running scene does not hold the money back, it asks again, once, if since it last
/// looked such an answer has left the client's figure other than the total it reported, has paid without
/// a total, or came while the money was held. A screen holds the money while it shows an older figure on
/// purpose: a reward's popup until it is claimed, a settlement until it ends. Until the hold ends, the
/// screen shows no other figure: the figure it holds with comes first, then what came meanwhile. The ladder
/// holds only the labels while its reward waits, as its claim's total is asked for at once.
///
/// Every label of the user's total follows the client's figure through a MoneyFollower: at the end of each
/// frame that is not held, each one on stage is handed the figure (`shown`) and counts to it. While anything
/// holds, every label stays at what it shows, and one that comes meanwhile shows what they held at.
class ClientMoney : public engine::Node, public NodeSingleton<ClientMoney> {
    struct Holder {
        std::uint64_t posted;  ///< How many messages had been posted when it was made.
        const engine::Scene* scene;
        bool labelsOnly;
        double figure;  ///< What the labels showed when it was made.
    };

public:
    /// Holds the money back for as long as it lives, and while the scene that was running when it was
    /// made still runs.
    using Hold = std::shared_ptr<const Holder>;
    /// When a figure came: figures count in the order they reach the client, whether taken at once or
    /// stamped to be taken later.
    using Stamp = std::uint64_t;

    ~ClientMoney() override;

    /// The server's figure, as an answer brought it. Returns the money before.
    static double take(double money);
    /// For a figure that has just come and that a screen keeps to take later, such as the one it holds the
    /// money with.
    static Stamp stamp();
    /// A figure that came at `came`, taken later: a figure that came since then is newer, whether taken
    /// already or still kept, and this one is passed over; so is one older than a total shown ahead since,
    /// and the server's total is asked for. Returns the figure shown.
    static double takeLater(double money, Stamp came);
    /// How many figures have been taken, each the same as the one before or not.
    static std::uint64_t taken() { return getInstance()->_taken; }
    /// A total that the screens show before the client's figure takes it: in a match, what a taken card pays
    /// reaches the client's figure only with the settlement. The next figure taken replaces it.
    static void showAhead(double money);
    /// What every label of the user's total shows: the client's figure, or a total shown ahead of it; while
    /// held, what the labels showed when the oldest hold was made.
    static double shown();
    static Hold hold();
    /// Holds every label of the user's total, but not the money: the figures still come and are asked for.
    /// For a reward that a popup shows over another popup, whose claim has been answered with its total.
    static Hold holdLabels();
    /// Asks for the user's total at the end of this frame, even while the money is held.
    static void ask();
    /// The running scene holds the labels of the money: none shows a new figure until the hold ends.
    static bool isHeld();

    bool init() override;
    void update(float seconds) override;

    void addFollower(const MoneyFollower* follower) { _followers.push_back(follower); }
    void removeFollower(const MoneyFollower* follower) { std::erase(_followers, follower); }

private:
    static Hold makeHold(bool labelsOnly);
    void hear(MessageID id, const JsonDocument& answer);
    void report(std::optional<double> total);
    /// By a hold made before the answer being heard: one that a screen makes on hearing it, before or after
    /// this does, is not counted, as that screen shows the answer's figure with it; but it counts for every
    /// answer after, in the same frame too.
    bool heldBeforeThisAnswer() const;
    /// By a hold of the money itself, which also holds back asking.
    bool moneyHeld() const;
    /// By such a hold made before that many messages had been posted.
    bool moneyHeldBefore(std::uint64_t posted) const;
    /// The oldest hold that still holds, if any.
    Hold oldestHold() const;
    bool holds(const Hold& hold) const;
    bool isBehind() const;
    void askIfBehind();

    std::vector<std::weak_ptr<const Holder>> _holds;
    std::vector<const MoneyFollower*> _followers;
    Stamp _came = 0;  ///< The last figure's.
    std::uint64_t _taken = 0;
    std::optional<double> _newest;  ///< The total that the last report brought.
    std::optional<double> _ahead;   ///< Shown ahead of the client's figure.
    Stamp _aheadCame = 0;           ///< The last figure's when it was shown.
    bool _reported = false;         ///< A report since the last look.
    bool _totalUnknown = false;     ///< Money was paid by an answer that carries no total.
    bool _reportedWhileHeld = false;
    bool _askAnyway = false;
};

}  // namespace quav
