// Which addresses the game may ask, and how a text is put into one.
#pragma once

#include <string>
#include <string_view>

namespace zestora {

// A bare path is answered by the in-process stand-in.
bool IsStandInUrl(std::string_view url);

// Why the address may not be asked; empty when it may. Allowed are https, and plain http to this machine's loopback.
std::string CheckUrl(const std::string& url);

// Percent-encodes all but letters, digits and "-._~".
std::string EscapeForUrl(const std::string& text);

}  // namespace zestora
