/*
 * Refills a single message pop-up and opens it. The panel is looked up first and created under the
 * active root only if missing, and both widgets must exist before Show writes to them, so Build
 * has to run during KeepPanel.
 */
#include "foundation/shell/prompts/ItemMessagePanel.h"

#include "engine/scene/Find.h"
#include "foundation/kit/Kit.h"

namespace zestora {

ItemMessagePanel& ItemMessagePanel::Show(Phrase message, std::string_view picture) {
    auto* panel = Find<ItemMessagePanel>();
    if (!panel) panel = &KeepPanel<ItemMessagePanel>(Scenes::ActiveRoot());
    panel->itemMessage->Set(std::move(message));
    panel->illustration->Set(picture);
    panel->Open();
    return *panel;
}

void ItemMessagePanel::Build() {
    closeSeconds = 0.25f;
    Node& body = Frame(Tr("message_title"), {900, 680}, Kit::Tone::Blue);
    illustration = &Kit::Showcase(body, {}, {0, 140}, 190);
    itemMessage = &Kit::Label(body, {}, {0, -56}, {760, 170}, Kit::Ink(40));
    Kit::TextButton(body, "OK", Kit::Tone::Green, Tr("ok"), {0, -218}, [this] { Hide(); });
}

}  // namespace zestora
