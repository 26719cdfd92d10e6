#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace quav {

/// Makes something on screen that shows the user's own total follow the client's figure. At the end of every
/// frame in which the running scene does not hold the money, ClientMoney hands the figure to each follower
/// whose node is on stage; what it does with it is its own count, which leaves alone a count already heading
/// there, so that nothing moves while it shows the figure.
class MoneyFollower {
public:
    /// `shownOn` outlives the follower.
    MoneyFollower(const engine::Node& shownOn, std::function<void(double)> follow);
    ~MoneyFollower();
    MoneyFollower(const MoneyFollower&) = delete;
    MoneyFollower& operator=(const MoneyFollower&) = delete;

    /// On stage.
    bool follows() const;
    void follow(double money) const { _follow(money); }

private:
    const engine::Node& _shownOn;
    std::function<void(double)> _follow;
};

}  // namespace quav
