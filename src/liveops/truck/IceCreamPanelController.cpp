/*
 * Lays out a pop-up that explains the ice cream in a row of pictures with a text below; its button
 * only closes it.
 */
#include "liveops/truck/IceCreamPanelController.h"

#include "foundation/kit/Kit.h"

namespace zestora {

void IceCreamPanelController::Build() {
    Node& body = Frame(ItemName(ItemType::IceCream), {1000, 700}, Kit::Tone::Blue);
    // The arrows are placed by hand between pictures at -290, 0 and 300, so they have to move
    // along with them.
    Kit::Icon(body, "icons/ice_cream", {-290, 130}, 190);
    Kit::Icon(body, "icons/arrow_right", {-150, 130}, 70).color = Color::Hex(0x7ed340);
    Kit::Icon(body, "icons/customer", {0, 130}, 190);
    Kit::Icon(body, "icons/arrow_right", {150, 130}, 70).color = Color::Hex(0x7ed340);
    Kit::Pulse(Kit::Icon(body, "icons/heart", {300, 130}, 170).GetNode());
    Kit::Label(body, Tr("truck_info"), {0, -62}, {840, 160});
    Kit::TextButton(body, "Ok", Kit::Tone::Green, Tr("ok"), {0, -224}, [this] { Close(); });
}

}  // namespace zestora
