#pragma once

#include <string_view>

#include "ui/base/InterfacePopupBoard.h"

namespace quav {

/// The settings: language and sound, and the ways out of the game.
class LobbySettingBoard : public InterfacePopupBoard {
public:
    /// Where the board is opened. The game cannot be quit from a table.
    static constexpr int kInLobby = 0;
    static constexpr int kAtTable = 1;

    bool init() override;
    void initValue(int mode);
    void changeLanguage(Language language) override;

    /// Each applies the setting and shows it; unless `quiet`, its box gives way as if pressed.
    void selectLanguage(Language language, bool quiet);
    void selectSoundEffect(bool on, bool quiet);
    void selectSoundBackground(bool on, bool quiet);

private:
    void connectCheckBoxes();
    void onCheckBoxClick(std::string_view name, bool on);
    void connectButtons();
    void showSettings();
    void showChoice(std::string_view name, bool selected, bool quiet);

    void notifyChangeLanguage(Language language);
    void playChangeLanguageEffect();
    void openMoreGames();
    void giveWayTo(InterfacePopupBoard* popup);
};

}  // namespace quav
