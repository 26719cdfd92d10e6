#pragma once

namespace quav {

/// The user's money on the client, and its one owner. The server decides every amount; the client's figure
/// (`UserData::getMoney`) changes only through `take`, and request 13 goes out only through `askAgain`.
///
/// A figure is behind whenever money was paid that no answer has brought yet: a reward's popup or a
/// settlement showed an amount while a late video was paid, a claim was answered to a popup that has gone,
/// the lobby was left with a reward not yet taken. At each of those moments the screen calls `askAgain`, and
/// takes the answer like any other figure. A label that shows the money counts from what it shows to each new
/// figure, and one that is already heading for it is left alone (`MoneyCounter`), so a figure and its
/// confirmation make one count.
class ClientMoney {
public:
    /// The server's figure, as an answer brought it. Returns the money before.
    static double take(double money);
    /// Asks the server for the user's money (request 13), whose answer the running screen takes.
    static void askAgain();
};

}  // namespace quav
