// Draws a painter's batches with OpenGL 2.1. Needs a current context, whose end frees all that it made.
#pragma once

#include <array>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/gl/Gl.h"
#include "engine/gfx/gl/TextureCache.h"

namespace zestora {

class Renderer {
public:
    // Throws std::runtime_error when the driver cannot run the shaders.
    Renderer();

    void Draw(const Painter& painter, glm::ivec2 screenSize, float artScale);
    Image ReadPixels(glm::ivec2 screenSize) const;

private:
    struct Program {
        GLuint name = 0;
        GLint viewScale = 0;
    };

    Program Link(const char* colorExpression) const;
    void UploadVertices(const Painter& painter);

    Gl gl;
    TextureCache textures;
    std::array<Program, 4> programs;  // by Material::Shader
    std::vector<Vertex> vertices;
    std::vector<GLuint> indices;
};

}  // namespace zestora
