/*
 * Draws a painter's batches as indexed triangles. The constructor links four programs over one
 * vertex shader and binds one vertex and one index buffer; both stay bound, so later uploads and
 * draws name no buffer. Each Draw has the texture cache bring in what the batches need, uploads
 * all their vertices as one stream, then walks the batches again in the same order, so that a
 * running index offset finds each one's quads. ReadPixels copies the drawn frame back as an
 * upright image.
 */
#include "engine/gfx/gl/Renderer.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace zestora {
namespace {

constexpr std::size_t kCornersPerQuad = 4;
// Both triangles share the diagonal from corner 0 to corner 2, so a quad's corners must go round
// its edge. The second quad gets 4, 5, 6, 4, 6, 7.
constexpr std::array<GLuint, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};

struct Attribute {
    const char* name;
    GLint components;
    GLenum type;
    std::size_t offset;
};

// A row's position here is its attribute location, in the constructor's vertex layout and in Link
// alike. The names must match those in the vertex shader.
constexpr std::array<Attribute, 4> kAttributes{{
    {"aPosition", 2, GL_FLOAT, offsetof(Vertex, position)},
    {"aUv", 2, GL_FLOAT, offsetof(Vertex, uv)},
    {"aColor", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {"aEdge", 2, GL_FLOAT, offsetof(Vertex, edge)},
}};

constexpr const char* kVertexShader = R"(#version 110
uniform vec2 viewScale;
attribute vec2 aPosition, aUv, aEdge;
attribute vec4 aColor;
varying vec2 uv, edge;
varying vec4 color;
void main() {
    uv = aUv;
    edge = aEdge;
    color = aColor;
    gl_Position = vec4(aPosition * viewScale, 0.0, 1.0);
})";

// Software drivers pay for every instruction on every pixel, so each material gets a shader of one expression.
constexpr const char* kFragmentPrelude = R"(#version 110
uniform sampler2D page;
varying vec2 uv, edge;
varying vec4 color;
vec4 Grey(vec4 texel) { return vec4(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.a); }
)";

// While a buffer is bound, OpenGL reads the pointer argument as a byte offset into it.
const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

// Draw picks a program by the value of Material::Shader, so these four must keep its order. The
// last one turns a distance into coverage: with an edge of (8, -3.5), a texel of 0.5 gives 0.5 * 8
// - 3.5 = 0.5.
Renderer::Renderer()
    : textures(gl),
      programs{Link("color"), Link("color * texture2D(page, uv)"), Link("color * Grey(texture2D(page, uv))"),
               Link("color * clamp(texture2D(page, uv).r * edge.x + edge.y, 0.0, 1.0)")} {
    for (const GLenum target : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) {
        GLuint buffer = 0;
        gl.GenBuffers(1, &buffer);
        gl.BindBuffer(target, buffer);
    }
    for (GLuint i = 0; i < kAttributes.size(); ++i) {
        const Attribute& attribute = kAttributes[i];
        gl.EnableVertexAttribArray(i);
        // Colour bytes are normalized, so 255 reaches the shader as 1.0; floats pass unchanged.
        gl.VertexAttribPointer(i, attribute.components, attribute.type, attribute.type != GL_FLOAT, sizeof(Vertex),
                               BufferOffset(attribute.offset));
    }
    // Expects colours already multiplied by their alpha, as the texture cache uploads pictures.
    gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.Disable(GL_DITHER);
    // Glyph textures have one byte per pixel: a row of 5 is 5 bytes, where the default alignment
    // of 4 would step 8.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.ClearColor(0, 0, 0, 1);
}

Renderer::Program Renderer::Link(const char* colorExpression) const {
    const std::string fragment =
        std::string(kFragmentPrelude) + "void main() { gl_FragColor = " + colorExpression + "; }";
    const GLuint program = gl.CreateProgram();
    const auto attach = [&](GLenum stage, const char* source) {
        const GLuint shader = gl.CreateShader(stage);
        gl.ShaderSource(shader, 1, &source, nullptr);
        gl.CompileShader(shader);
        gl.AttachShader(program, shader);
        // An attached shader is only marked here and goes when its program does.
        gl.DeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, kVertexShader);
    attach(GL_FRAGMENT_SHADER, fragment.c_str());
    // Locations take effect at the next link, so they are bound before it.
    for (GLuint i = 0; i < kAttributes.size(); ++i) gl.BindAttribLocation(program, i, kAttributes[i].name);
    gl.LinkProgram(program);
    GLint linked = GL_FALSE;
    gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile also fails the link, so this one test covers both stages.
    if (!linked) throw std::runtime_error("the graphics driver does not support OpenGL 2.1 shaders");
    return {program, gl.GetUniformLocation(program, "viewScale")};
}

void Renderer::Draw(const Painter& painter, glm::ivec2 screenSize, float artScale) {
    // One frame at a time is left with the driver. A software driver would queue dozens, at a megabyte each.
    gl.Finish();
    std::vector<const Texture*> needed;
    for (const Painter::Batch& batch : painter.Batches()) {
        if (batch.material.texture) needed.push_back(batch.material.texture);
    }
    // Must precede the drawing: Bind finds only textures the cache has an entry for, and loading
    // pages clears the screen. A texture listed by several batches is loaded once, since its
    // revision matches from the second time on.
    textures.BeginFrame(needed, artScale);
    UploadVertices(painter);

    gl.Viewport(0, 0, screenSize.x, screenSize.y);
    gl.Clear(GL_COLOR_BUFFER_BIT);
    std::size_t firstIndex = 0;
    for (const Painter::Batch& batch : painter.Batches()) {
        const Program& program = programs[static_cast<std::size_t>(batch.material.shader)];
        gl.UseProgram(program.name);
        // Maps the view's max corner to 1: with a max.x of 640, x = 640 lands on the right edge
        // and x = 0 in the middle.
        gl.Uniform2f(program.viewScale, 1 / painter.View().max.x, 1 / painter.View().max.y);
        const bool isOpaque = !batch.material.texture || textures.Bind(*batch.material.texture).isOpaque;
        (isOpaque && !batch.isTranslucent ? gl.Disable : gl.Enable)(GL_BLEND);

        // 8 vertices are 2 quads and give 12 indices.
        const std::size_t count = batch.quads.size() / kCornersPerQuad * kQuadTriangles.size();
        gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                        BufferOffset(firstIndex * sizeof(GLuint)));
        firstIndex += count;
    }
}

void Renderer::UploadVertices(const Painter& painter) {
    vertices.clear();
    for (const Painter::Batch& batch : painter.Batches()) {
        vertices.insert(vertices.end(), batch.quads.begin(), batch.quads.end());
    }
    gl.BufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);

    // The first vertex the indices don't reach yet: 12 indices cover 2 quads, so 8. The pattern is
    // the same for any content, so the index buffer is left alone until a frame outgrows it.
    auto corner = static_cast<GLuint>(indices.size() / kQuadTriangles.size() * kCornersPerQuad);
    if (corner >= vertices.size()) return;
    // Goes to twice the need, so growth is rare: with 8 vertices covered and 12 wanted, it runs on
    // to 24.
    for (; corner < vertices.size() * 2; corner += kCornersPerQuad) {
        for (const GLuint offset : kQuadTriangles) indices.push_back(corner + offset);
    }
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

Image Renderer::ReadPixels(glm::ivec2 screenSize) const {
    Image image(screenSize.x, screenSize.y);
    gl.ReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL returns the bottom row first. Rows are swapped in pairs; with a height of 5, row 2
    // stays where it is.
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(image.At(0, y), image.At(0, y + 1), image.At(0, image.height - 1 - y));
    }
    // Starts at the first pixel's alpha byte and steps by whole pixels, making the image opaque
    // whatever alpha the frame held.
    for (std::size_t i = Image::kChannels - 1; i < image.pixels.size(); i += Image::kChannels) {
        image.pixels[i] = UINT8_MAX;
    }
    return image;
}

}  // namespace zestora
