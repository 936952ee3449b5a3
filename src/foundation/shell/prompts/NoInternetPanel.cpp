/*
 * Lays out a fixed notice with one OK button that closes it; Build keeps no pointers, since
 * nothing in it changes after it is made.
 */
#include "foundation/shell/prompts/NoInternetPanel.h"

#include "foundation/kit/Kit.h"

namespace zestora {

void NoInternetPanel::Build() {
    Node& body = Frame(Tr("no_internet_title"), {900, 680}, Kit::Tone::Blue);
    Kit::Glow(body, {0, 135}, 380, Color::Hex(0xa9dcfb));
    Kit::Bob(Kit::Icon(body, "icons/no_internet", {0, 135}, 230).GetNode());
    Kit::Label(body, Tr("no_internet_text"), {0, -64}, {760, 150}, Kit::Ink(38));
    Kit::TextButton(body, "OK", Kit::Tone::Green, Tr("ok"), {0, -218}, [this] { OnClickClose(); });
}

}  // namespace zestora
