#pragma once

#include <string>
#include <vector>

#include "server/match/GameMatchBundle.h"

namespace quav {

/// Who a computer player is, and what it has to lose.
struct SvrBotData {
    std::string name;
    std::string avatar;
    double money = 0;
};

/// Makes up computer players from the lists in list_bot_data.json.
class SvrBotHelper {
public:
    using Texts = std::vector<std::string>;

    /// The data text, read on first use.
    static const std::string& loadBotDataJson();
    /// Forgets the data, so that one process can run several games.
    static void unload();

    /// Each loads its list if need be and shuffles it. None is ever empty.
    static Texts getListRandomName();
    static Texts getListRandomNickName();
    static Texts getListRandomImagePath();

    /// New players with money to suit the table, and if possible with pictures that are not in use.
    static std::vector<SvrBotData> getRandomBotInfo(int count, const GameMatchBundle& bundle,
                                                    Texts avatarsInUse);
    static std::vector<SvrBotData> getBotInfo(int count, const GameMatchBundle& bundle,
                                              const Texts& avatarsInUse);
    static SvrBotData changeBot(const SvrBotData& leaving, const GameMatchBundle& bundle,
                                const Texts& avatarsInUse);

private:
    static std::string pickAvatar(const Texts& inUse);

    static inline Texts listName;
    static inline Texts listNickName;
    static inline Texts listAvatar;
    static inline std::string listBotJson;
};

}  // namespace quav
