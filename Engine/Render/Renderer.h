#pragma once

#include "Engine/Render/DrawList.h"

namespace engine
{

/// Hands draw lists to the current GL context, each run of like quads in one call and with the simplest shader.
class Renderer
{
public:
    Renderer();

    void draw(const DrawList& list);

private:
    struct Vertex
    {
        Point position;
        Point texCoord;
        Color color;
    };

    void setVertices(const std::vector<Quad>& quads);
    bool apply(const Material& material, Size frame);
    Shader& shaderFor(const Material& material);

    Shader _plain;
    Shader _textured;
    Shader _tinted;
    std::vector<Vertex> _vertices;
};

}
