#pragma once

#include <string>

namespace quav {

/// One mail. The title, the two contents and the reward list are JSON texts.
struct MailboxData {
    std::string id;
    std::string type;  ///< "read", "reward", "update", "share" or "function".
    int version = 0;   ///< The lowest version code of the game that shows it.
    std::string title;
    std::string content;
    std::string full_content;
    std::string reward;
    std::string data;  ///< The type's argument: a shortcut's name, a version code.
    bool local = false;
    double start_at = 0;
    double end_at = 0;  ///< 0 for no end.
    bool check = true;

    std::string key() const { return type + "_" + id; }
    bool hasEnded(double now) const { return end_at > 0 && now > end_at; }
};

}  // namespace quav
