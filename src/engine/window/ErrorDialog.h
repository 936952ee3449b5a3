// A desktop dialog that tells of an error. It needs no game window, so it can explain a start that fails before one.
#pragma once

#include <string>

namespace zestora {

// Waits until the player closes it; a signal that ends the program ends the dialog with it. False, having shown
// nothing, where no dialog can be shown, as with no display.
bool ShowErrorDialog(const std::string& title, const std::string& text);

}  // namespace zestora
