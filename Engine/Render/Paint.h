#pragma once

#include "Engine/Core/Color.h"

#include <array>

namespace engine
{

class Shader;
class Texture;

/// Textures hold premultiplied alpha, so Normal is (one, one minus source alpha) and Additive is (one, one).
enum class Blend
{
    Normal,
    Additive
};

/// What a quad is drawn with.
struct Paint
{
    /// Null draws the plain colour.
    Texture* texture = nullptr;
    Color color;
    Blend blend = Blend::Normal;
    /// Null is the engine's own.
    Shader* shader = nullptr;
    /// The values of the two uniforms that the shader was loaded with.
    std::array<std::array<float, 4>, 2> uniforms{};
};

}
