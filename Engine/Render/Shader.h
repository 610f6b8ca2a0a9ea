#pragma once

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
    /// Cached by its paths. Null, with an error logged, when a file is missing.
    static Shader* load(std::string_view vertexPath, std::string_view fragmentPath,
                        const std::array<std::string, 2>& uniformNames);
};

}
