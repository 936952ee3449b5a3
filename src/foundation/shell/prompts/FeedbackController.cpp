/*
 * Builds a prompt in which the chef asks for feedback and one button leads to the mail draft.
 */
#include "foundation/shell/prompts/FeedbackController.h"

#include "foundation/kit/Kit.h"
#include "foundation/shell/Links.h"
#include "foundation/shell/prompts/ChefCorner.h"

namespace zestora {

void FeedbackController::OnClickSendEmail() {
    // CloseAtOnce runs first, and the draft opens only if it returns true.
    if (CloseAtOnce()) OpenFeedbackMail();
}

void FeedbackController::Build() {
    Node& body = Frame(Tr("feedback_title"), kPromptSize, Kit::Tone::Blue);
    AddChefCorner(body, "think", Tr("feedback_text"));
    Kit::TextButton(body, "SendEmail", Kit::Tone::Green, Tr("feedback_send"), {kPromptColumn, -180},
                    [this] { OnClickSendEmail(); }, {500, 116})
        .SetIcon("icons/mail");
}

}  // namespace zestora
