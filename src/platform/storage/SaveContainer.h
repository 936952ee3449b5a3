// The wrapping of every .dat file: an [MS-NRBF] binary serialization stream whose only object is one string.
#pragma once

#include <string>
#include <string_view>

namespace zestora {

std::string PackSaveContainer(std::string_view text);

// The string inside; bytes after the end of the stream are ignored. Throws RecordError for anything else.
std::string_view UnpackSaveContainer(std::string_view bytes);

}  // namespace zestora
