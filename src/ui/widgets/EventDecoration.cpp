#include "ui/widgets/EventDecoration.h"

#include "common/UserData.h"
#include "engine/action/Actions.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

namespace quav {
namespace {

constexpr int kTimelineTag = 100;

}  // namespace

void updateEventDecoration(engine::Widget* root) {
    const bool eventIsOn = UserData::getInstance()->isEventDecorEnabled();
    // The timeline runs on the decoration itself, so it leaves the layout's other loops alone and outlasts
    // the opening of a popup, which stops the actions of its root.
    engine::Widget* decoration = root->find("PanelEventBackground");
    decoration->setVisible(eventIsOn);
    decoration->stopActions(kTimelineTag);
    if (eventIsOn) {
        decoration->run(engine::ambient(engine::timeline()), kTimelineTag);
    }
}

}  // namespace quav
