/*
 * Looks up every listed OpenGL function by name on construction and throws at the first one
 * missing, so a context must exist beforehand.
 */
#include "engine/gfx/gl/Gl.h"

#include <SDL_video.h>

#include <stdexcept>

namespace zestora {

Gl::Gl() {
#define ZESTORA_BIND(name)                                                      \
    name = reinterpret_cast<decltype(name)>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!name) throw std::runtime_error("the graphics driver has no gl" #name);
    ZESTORA_GL_FUNCTIONS(ZESTORA_BIND)
#undef ZESTORA_BIND
}

}  // namespace zestora
