/*
 * Loads, builds and applies shader programs. Loading only reads the sources and keeps the shader
 * in a cache under its two paths; GL compiles and links them at the first use. Each use then sets
 * the program, the matrix from pixels to clip space and two uniforms. A program that fails to
 * build is reported once, and its later uses return false.
 */
#include "Engine/Render/Shader.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <map>
#include <optional>

namespace engine
{
namespace
{

struct Cache
{
    // The key is the vertex path and the fragment path. The uniform names are not part of it, so
    // the first load of a pair settles them.
    std::map<std::pair<std::string, std::string>, Ref<Shader>> shaders;
};

// Shaders and programs have log functions of the same type, so one helper serves both. GL cuts a
// longer log to the buffer and ends it with a null.
void logComplaint(GLuint name, decltype(&glGetShaderInfoLog) getLog)
{
    std::array<char, 1024> text{};
    getLog(name, text.size(), nullptr, text.data());
    logError(std::string("Bad shader: ") + text.data());
}

void logPendingError(const char* function, int line)
{
    // GL keeps an error until it is asked for, so this one may stem from a call made before the
    // function that is named.
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR)
        return;
    std::array<char, 512> text{};
    std::snprintf(text.data(), text.size(), "OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, function, line);
    logError(text.data());
}

bool compile(GLuint shader, const std::string& source)
{
    const char* text = source.c_str();
    // Without lengths, GL reads the source up to its null.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    return compiled == GL_TRUE;
}

/// False when the source does not compile.
bool attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const bool compiled = compile(shader, source);
    if (!compiled)
        logComplaint(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // The shader is only marked here, as the program still holds it; GL frees it along with the
    // program.
    glDeleteShader(shader);
    return compiled;
}

}

Shader* Shader::load(std::string_view vertexPath, std::string_view fragmentPath,
                     const std::array<std::string, 2>& uniformNames)
{
    std::string missing;
    Shader* shader = find(vertexPath, fragmentPath, uniformNames, missing);
    if (!shader)
        logError("Missing shader: " + missing);
    return shader;
}

bool Shader::compiles(std::string_view path, Stage stage)
{
    const std::optional<std::string> source = files::read(path);
    if (!source)
        return false;
    // This needs a current GL context, unlike load(), which leaves GL alone.
    const GLuint shader = glCreateShader(stage == Stage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
    const bool compiled = compile(shader, *source);
    glDeleteShader(shader);
    return compiled;
}

Shader* Shader::find(std::string_view vertexPath, std::string_view fragmentPath,
                     const std::array<std::string, 2>& uniformNames, std::string& missing)
{
    // The lookup adds an empty entry for a new pair. When a file is missing the entry stays empty,
    // so the next call tries to read the files again.
    Ref<Shader>& shader = immortal<Cache>().shaders[{std::string(vertexPath), std::string(fragmentPath)}];
    if (shader)
        return shader;
    auto vertex = files::read(vertexPath);
    auto fragment = files::read(fragmentPath);
    if (!vertex || !fragment)
    {
        missing = vertex ? fragmentPath : vertexPath;
        return nullptr;
    }
    shader = make<Shader>(std::move(*vertex), std::move(*fragment), uniformNames);
    // Shaders made straight from sources have no files, by which build() tells whether it can name
    // a broken one.
    shader->_files = {std::string(vertexPath), std::string(fragmentPath)};
    return shader;
}

Shader::Shader(std::string vertexSource, std::string fragmentSource, std::array<std::string, 2> uniformNames)
    : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)),
      _uniformNames(std::move(uniformNames))
{
}

bool Shader::use(Size frame, const std::array<std::array<float, 4>, 2>& uniforms)
{
    // The flag is set before building, so a failure is not tried again at every draw.
    if (!std::exchange(_built, true))
    {
        build();
        if (!_brokenFile.empty())
            logError(_brokenFile + " does not compile, so what is drawn with it stays invisible.");
    }
    if (_program == 0)
        return false;
    // The matrix is written column by column, with the shift in the last four numbers. In a frame
    // 800 wide, x = 0 goes to -1, 400 to 0 and 800 to 1; y likewise grows upwards from the bottom
    // edge.
    const std::array<float, 16> pixelsToClip{
        2 / frame.width, 0, 0, 0, 0, 2 / frame.height, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    glUseProgram(_program);
    glUniformMatrix4fv(_matrixLocation, 1, GL_FALSE, pixelsToClip.data());
    for (std::size_t i = 0; i < uniforms.size(); ++i)
        glUniform4fv(_uniformLocations[i], 1, uniforms[i].data());
    logPendingError(__func__, __LINE__);
    return true;
}

void Shader::build()
{
    const GLuint program = glCreateProgram();
    const bool isVertexCompiled = attach(program, GL_VERTEX_SHADER, _vertexSource);
    const bool isFragmentCompiled = attach(program, GL_FRAGMENT_SHADER, _fragmentSource);
    // Locations take effect when the program is linked, so they must be bound before that. They
    // match the ones that the renderer points its vertices at.
    glBindAttribLocation(program, PositionAttribute, "a_position");
    glBindAttribLocation(program, ColorAttribute, "a_color");
    glBindAttribLocation(program, TexCoordAttribute, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that did not compile makes the link fail too, so one test covers all.
    if (!linked)
    {
        logComplaint(program, glGetProgramInfoLog);
        glDeleteProgram(program);
        if (!_files[0].empty())
            _brokenFile = !isVertexCompiled     ? _files[0]
                          : !isFragmentCompiled ? _files[1]
                                                : _files[0] + " or " + _files[1];
        return;
    }
    _program = program;
    _matrixLocation = glGetUniformLocation(program, "u_matrix");
    // A name that the program does not use gets -1, which glUniform4fv() ignores.
    for (std::size_t i = 0; i < _uniformNames.size(); ++i)
        _uniformLocations[i] = glGetUniformLocation(program, _uniformNames[i].c_str());
    logPendingError(__func__, __LINE__);
}

}
