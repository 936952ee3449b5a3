// Whether the notice of failed saves is seen as it must be: whole and undimmed above all but a full-screen video,
// with its text, over no control, no customer's order and nothing the chef says.
#pragma once

#include <string>
#include <vector>

namespace zestora {

// What is wrong with the notice on the screen now; empty when it is shown with this text, or a full-screen video
// hides it.
std::vector<std::string> SaveNoticeFaults(const std::string& text);

}  // namespace zestora
