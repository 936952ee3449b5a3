// The standard routes of the stand-in backend, by service.
#pragma once

namespace zestora {

class Backend;

void AddConfigRoutes(Backend& backend);

}  // namespace zestora
