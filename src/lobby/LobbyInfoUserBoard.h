#pragma once

#include <optional>
#include <string>

#include "channel/MessageID.h"
#include "common/JsonFwd.h"
#include "ui/base/InterfacePopupBoard.h"
#include "ui/widgets/MoneyCounter.h"

namespace quav {

class Avatar;

/// The user's profile: name, picture, level, money and record, and the way to the games service.
class LobbyInfoUserBoard : public InterfacePopupBoard {
public:
    bool init() override;

    /// The board gives the new `avatar` the user's picture.
    void initValue(const std::string& name, Avatar* avatar);
    void changeLanguage(Language language) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void connectButtons();
    void openEditor();
    void showName(const std::string& name);
    void showRecord();
    void showSignedIn(bool signedIn);

    void onServerResponse(MessageID id, const JsonDocument& answer);
    void onChangeUserName(const JsonValue& answer);
    void onChangeUserAvatar(const JsonValue& answer);
    void onReceiveNotificationValue(void* sender, NotificationID id, const Value& value);

    std::optional<MoneyCounter> _money;  ///< "LabelMoney".
};

}  // namespace quav
