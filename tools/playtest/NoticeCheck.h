// Whether the notice of failed saves is seen as it must be: whole and undimmed above all but a full-screen video,
// with its text, over no control, no customer's order and nothing the chef says.
#pragma once

#include <string>
#include <vector>

namespace zestora {

// Words on the screen that are no control and that the notice must leave clear: what lies in the nodes of that name.
struct KeptClear {
    std::string name;
    std::string what;
};

// What is wrong with the notice on the screen now; empty when it is shown with this text, or a full-screen video
// hides it. What the chef says is always kept clear; a caller that knows the screen may name more.
std::vector<std::string> SaveNoticeFaults(const std::string& text, std::vector<KeptClear> alsoClearOf = {});

}  // namespace zestora
