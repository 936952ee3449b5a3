// The JSON type's name, for headers. Keys keep their order.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace zestora {

using Json = nlohmann::ordered_json;

}  // namespace zestora
