#include "ui/widgets/ClientMoney.h"

#include "channel/MessageSender.h"
#include "common/UserData.h"

namespace quav {

double ClientMoney::take(double money) {
    UserData* user = UserData::getInstance();
    const double before = user->getMoney();
    user->setMoney(money);
    return before;
}

void ClientMoney::askAgain() {
    MessageSender::requestUserData();
}

}  // namespace quav
