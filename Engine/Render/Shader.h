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

    /// Cached by its paths. Null, with a message, when a file is missing; one that does not compile is named too.
    static Shader* load(std::string_view vertexPath, std::string_view fragmentPath,
                        const std::array<std::string, 2>& uniformNames);

    Shader(std::string vertexSource, std::string fragmentSource, std::array<std::string, 2> uniformNames = {});

    /// Makes it the current program, for positions in pixels of the frame. False when it does not compile.
    bool use(Size frame, const std::array<std::array<float, 4>, 2>& uniforms);

private:
    void build();
    void reportBroken(const std::string& file);

    std::string _vertexSource;
    std::string _fragmentSource;
    std::array<std::string, 2> _uniformNames;
    /// Empty for a shader made from sources in memory.
    std::array<std::string, 2> _files;
    bool _built = false;
    unsigned _program = 0;
    int _matrixLocation = -1;
    std::array<int, 2> _uniformLocations{-1, -1};
};

}
