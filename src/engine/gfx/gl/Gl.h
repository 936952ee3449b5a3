// The OpenGL functions of the current context. They are looked up at run time, so a game without a window never
// loads the driver.
#pragma once

#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>

namespace zestora {

#define ZESTORA_GL_FUNCTIONS(X) \
    X(AttachShader)             \
    X(BindAttribLocation)       \
    X(BindBuffer)               \
    X(BindTexture)              \
    X(BlendFunc)                \
    X(BufferData)               \
    X(Clear)                    \
    X(ClearColor)               \
    X(CompileShader)            \
    X(CreateProgram)            \
    X(CreateShader)             \
    X(DeleteShader)             \
    X(DeleteTextures)           \
    X(Disable)                  \
    X(DrawElements)             \
    X(Enable)                   \
    X(EnableVertexAttribArray)  \
    X(Finish)                   \
    X(GenBuffers)               \
    X(GenTextures)              \
    X(GetProgramiv)             \
    X(GetUniformLocation)       \
    X(LinkProgram)              \
    X(PixelStorei)              \
    X(ReadPixels)               \
    X(ShaderSource)             \
    X(TexImage2D)               \
    X(TexParameterf)            \
    X(TexParameteri)            \
    X(Uniform2f)                \
    X(UseProgram)               \
    X(VertexAttribPointer)      \
    X(Viewport)

struct Gl {
    // Throws std::runtime_error when the driver lacks one of them.
    Gl();

#define ZESTORA_DECLARE(name) decltype(&::gl##name) name = nullptr;
    ZESTORA_GL_FUNCTIONS(ZESTORA_DECLARE)
#undef ZESTORA_DECLARE
};

}  // namespace zestora
