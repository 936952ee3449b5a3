// The standard routes of the stand-in backend, by service.
#pragma once

namespace zestora {

class Backend;

void AddConfigRoutes(Backend& backend);
void AddAccountRoutes(Backend& backend);
void AddLogServerRoutes(Backend& backend);

}  // namespace zestora
