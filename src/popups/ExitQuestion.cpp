/*
 * Builds the question asked before the game quits, with its texts in place. The caller has to
 * attach it.
 */
#include "popups/ExitQuestion.h"

#include "common/Text.h"
#include "engine/Engine.h"
#include "ui/base/BoardManager.h"

namespace quav {

YesNoConfirmPopup* createExitQuestion() {
    YesNoConfirmPopup* question = BoardManager::getInstance()->createYesNoConfirmPopup();
    question->setContent(text(TextId::ExitQuestion));
    question->setButtonLabel(text(TextId::Exit), text(TextId::No));
    question->setCallback([question](YesNoConfirmResult result) {
        // Yes requests the quit and leaves the question up; any other result just closes it.
        if (result == YesNoConfirmResult::Yes) {
            engine::Engine::current().requestQuit();
        } else {
            question->close(false);
        }
    });
    return question;
}

}  // namespace quav
