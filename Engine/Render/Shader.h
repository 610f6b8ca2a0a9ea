#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"

#include <array>
#include <string>
#include <string_view>

namespace engine
{

/// A GL program, compiled when it is first drawn with. It is given the attributes `a_position` (vec2), `a_color` (vec4,
/// premultiplied) and `a_texCoord` (vec2), and the uniforms `u_matrix` (mat4), `u_texture` and two vec4 of its own.
class Shader : public Object
{
public:
    enum Attribute : unsigned
    {
        PositionAttribute,
        ColorAttribute,
        TexCoordAttribute
    };

    enum class Stage
    {
        Vertex,
        Fragment
    };

    /// Cached by its paths. Null, with an error logged, when a file is missing; one that does not compile is logged
    /// when it is first drawn with.
    static Shader* load(std::string_view vertexPath, std::string_view fragmentPath,
                        const std::array<std::string, 2>& uniformNames);
    /// Whether the file is there and compiles as that stage, which needs a GL context. Logs nothing.
    static bool compiles(std::string_view path, Stage stage);

    Shader(std::string vertexSource, std::string fragmentSource, std::array<std::string, 2> uniformNames = {});

    /// Makes it the current program, for positions in pixels of the frame. False when it does not compile.
    bool use(Size frame, const std::array<std::array<float, 4>, 2>& uniforms);

private:
    /// Null, with the missing file named, when one of the pair cannot be read.
    static Shader* find(std::string_view vertexPath, std::string_view fragmentPath,
                        const std::array<std::string, 2>& uniformNames, std::string& missing);
    void build();

    std::string _vertexSource;
    std::string _fragmentSource;
    std::array<std::string, 2> _uniformNames;
    /// Empty for a shader made from sources in memory.
    std::array<std::string, 2> _files;
    /// Of the pair, the one that does not compile; empty until it is known not to.
    std::string _brokenFile;
    bool _built = false;
    unsigned _program = 0;
    int _matrixLocation = -1;
    std::array<int, 2> _uniformLocations{-1, -1};
};

}
