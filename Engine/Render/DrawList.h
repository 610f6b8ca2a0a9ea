#pragma once

#include "Engine/Render/Paint.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"

#include <vector>

namespace engine
{

/// The GL state that a quad needs; neighbours that share it are drawn in one call.
struct Material
{
    Ref<Texture> texture;
    Ref<Shader> shader;
    std::array<std::array<float, 4>, 2> uniforms{};
    Blend blend = Blend::Normal;
    /// Nothing shows through, so it needs no blending.
    bool opaque = false;
    /// The colour is not plain white.
    bool tinted = false;
    /// In whole pixels.
    Rect clip;

    friend bool operator==(const Material&, const Material&) = default;
};

/// A parallelogram in pixels of the frame. Corners go round from the picture's bottom left, by its bottom right.
struct Quad
{
    std::array<Point, 4> corners;
    std::array<Point, 4> texCoords;
    /// The upright rectangle around the corners.
    Rect bounds;
    /// Premultiplied.
    Color color;
    Material material;

    friend bool operator==(const Quad&, const Quad&) = default;
};

/// One frame's picture, back to front.
struct DrawList
{
    Size frame;
    std::vector<Quad> quads;

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}
