/*
 * Shows a seat's points in one of four frames, each with its own font. The number and the frame
 * are set separately: setScore writes the number, while show and showUserScore choose the frame
 * and the visibility. A caller that wants a new number on the screen has to call setScore as well.
 */
#include "table/ScoreBoxNode.h"

#include <array>

#include "common/Text.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

namespace quav {
namespace {

struct FrameLook {
    const char* node;
    const char* font;
};

// In the order of ScoreBoxNode::Frame.
constexpr std::array<FrameLook, 4> kFrames{{
    {"Negative", "ui/fonts/score_indigo.fnt"},
    {"None", "ui/fonts/score_grey.fnt"},
    {"Positive", "ui/fonts/score_gold.fnt"},
    {"User", "ui/fonts/money.fnt"},
}};

// For these results the grey frame is used whatever the score is.
bool pointsDoNotCount(VorlResultType type) {
    using enum VorlResultType;
    return type == Covered || type == Mom || type == Den || type == LoseToU;
}

}  // namespace

bool ScoreBoxNode::init() {
    setCascadeOpacity(true);
    setCascadeTint(true);
    _root = engine::loadLayoutNode("ui/Common/ScoreBox.csb");
    _root->setPosition({});
    addChild(_root);
    changeLanguage();
    return true;
}

void ScoreBoxNode::changeLanguage() {
    _root->find<engine::Text>("LabelScore")->setText(text(TextId::Score));
}

void ScoreBoxNode::setScore(int score) {
    _score = score;
    _root->child<engine::Text>("Label")->setText(std::to_string(score));
}

// The result type is looked at before the sign, so Mom with 30 points gets the grey frame.
// Otherwise -5 gets the negative frame, and 0 counts as positive.
void ScoreBoxNode::show(bool visible, int score, VorlResultType type) {
    if (pointsDoNotCount(type)) {
        showFrame(Frame::None);
    } else {
        showFrame(score < 0 ? Frame::Negative : Frame::Positive);
    }
    setVisible(visible);
}

void ScoreBoxNode::showUserScore(bool visible, int) {
    showFrame(Frame::User);
    setVisible(visible);
}

engine::Size ScoreBoxNode::getSize() const {
    return _root->boundingBox().size;
}

// The enum's value is the index into kFrames, so Positive, which is 2, selects the third row.
// Comparing addresses then shows that row's node and hides the other three.
void ScoreBoxNode::showFrame(Frame frame) {
    const FrameLook& shown = kFrames[static_cast<std::size_t>(frame)];
    for (const FrameLook& look : kFrames) {
        _root->child(look.node)->setVisible(&look == &shown);
    }
    _root->child<engine::Text>("Label")->setFont(shown.font);
}

}  // namespace quav
