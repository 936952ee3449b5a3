/*
 * Lays out a leave-or-stay prompt whose two buttons both put the time scale back to 1, staying
 * through the callback given to Close.
 */
#include "foundation/shell/prompts/QuitPanelController.h"

#include "engine/Engine.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/prompts/ChefCorner.h"

namespace zestora {

void QuitPanelController::OnHide() {
    Close([] { Time::SetScale(1); });
}

void QuitPanelController::OnClickQuit() {
    // Set directly, because this path never calls Close and so has no callback to do it.
    Time::SetScale(1);
    Engine::Current().RequestQuit();
}

void QuitPanelController::Build() {
    Node& body = Frame(Tr("quit_title"), kPromptSize);
    AddChefCorner(body, "sad", Tr("quit_text"));
    Node& buttons = Kit::Row(body, {kPromptColumn, -180}, 30);
    Kit::TextButton(buttons, "Quit", Kit::Tone::Red, Tr("quit_leave"), {}, [this] { OnClickQuit(); }, {310, 116});
    Kit::TextButton(buttons, "Stay", Kit::Tone::Green, Tr("quit_stay"), {}, [this] { OnHide(); }, {310, 116});
}

}  // namespace zestora
