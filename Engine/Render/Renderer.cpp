/*
 * Draws a list of quads with OpenGL ES. The frame is cleared, all the quads are turned into one
 * array of vertices, and each run of neighbours with the same material is then drawn from its part
 * of that array. Before each run, the blending, clipping, texture and shader are set from the
 * material.
 */
#include "Engine/Render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine
{
namespace
{

// Both triangles share the diagonal from corner 0 to corner 2, so the four corners must come in
// order around the quad.
constexpr std::array TriangleCorners{0, 1, 2, 0, 2, 3};

// Shader binds the attributes and looks up the matrix by these very names, so they must change in
// both places.
constexpr const char* VertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_matrix;
varying vec4 v_color;
varying vec2 v_texCoord;
void main()
{
    gl_Position = u_matrix * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Medium precision cannot address single pixels of a large texture.
constexpr const char* FragmentDeclarations = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
)";

std::string fragmentSource(const std::string& color)
{
    return FragmentDeclarations + ("void main() { gl_FragColor = " + color + "; }");
}

void clear(Size frame)
{
    glViewport(0, 0, static_cast<GLsizei>(frame.width), static_cast<GLsizei>(frame.height));
    // glClear() obeys the scissor test, so a clip still in force would leave part of the frame
    // uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void setEnabled(GLenum capability, bool enabled)
{
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

}

Renderer::Renderer()
    : _plain(VertexSource, fragmentSource("v_color")),
      _textured(VertexSource, fragmentSource("texture2D(u_texture, v_texCoord)")),
      _tinted(VertexSource, fragmentSource("texture2D(u_texture, v_texCoord) * v_color"))
{
}

void Renderer::draw(const DrawList& list)
{
    clear(list.frame);
    // setVertices() takes the first vertex, so it must not get an empty list.
    if (list.quads.empty())
        return;
    setVertices(list.quads);

    // Each quad takes 6 vertices, so a run of quads 2 and 3 starts at vertex 12 and has 12.
    const auto verticesIn = [](std::ptrdiff_t quads) {
        return static_cast<GLsizei>(quads * std::ssize(TriangleCorners));
    };
    for (auto first = list.quads.begin(); first != list.quads.end();)
    {
        const Material& material = first->material;
        // Only neighbours are joined, because quads that overlap must be painted in the order of
        // the list.
        const auto end =
            std::find_if(first, list.quads.end(), [&](const Quad& quad) { return quad.material != material; });
        // Quads whose shader did not build are skipped, and the rest are still drawn.
        if (apply(material, list.frame))
            glDrawArrays(GL_TRIANGLES, verticesIn(first - list.quads.begin()), verticesIn(end - first));
        first = end;
    }
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::setVertices(const std::vector<Quad>& quads)
{
    _vertices.clear();
    for (const Quad& quad : quads)
    {
        for (const int corner : TriangleCorners)
            _vertices.push_back({quad.corners[corner], quad.texCoords[corner], quad.color});
    }
    // GL gets pointers into `_vertices` itself, not a copy, and reads them at each draw call. The
    // vector must not change until the last run is drawn, and no buffer may be bound to
    // GL_ARRAY_BUFFER.
    const Vertex& first = _vertices.front();
    glVertexAttribPointer(Shader::PositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(Shader::TexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    // GL_TRUE scales the bytes from 0 to 255 into 0 to 1.
    glVertexAttribPointer(Shader::ColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    for (const GLuint attribute : {Shader::PositionAttribute, Shader::TexCoordAttribute, Shader::ColorAttribute})
        glEnableVertexAttribArray(attribute);
}

bool Renderer::apply(const Material& material, Size frame)
{
    if (material.texture)
        material.texture->bind();
    setEnabled(GL_BLEND, !material.opaque);
    glBlendFunc(GL_ONE, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);

    const Rect& clip = material.clip;
    // A clip that equals the whole frame needs no test.
    setEnabled(GL_SCISSOR_TEST, clip != Rect{{}, frame});
    glScissor(static_cast<GLint>(clip.left()), static_cast<GLint>(clip.bottom()), static_cast<GLsizei>(clip.size.width),
              static_cast<GLsizei>(clip.size.height));
    return shaderFor(material).use(frame, material.uniforms);
}

Shader& Renderer::shaderFor(const Material& material)
{
    // A material's own shader comes first, whether or not there is a texture.
    if (material.shader)
        return *material.shader;
    if (!material.texture)
        return _plain;
    return material.tinted ? _tinted : _textured;
}

}
