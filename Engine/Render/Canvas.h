#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Render/Paint.h"

namespace engine
{

/// Collects a frame's draw list while the scene is walked. Positions are in the space of the node being drawn.
class Canvas
{
public:
    /// `region` is in pixels from the texture's top-left corner; a negative side mirrors it.
    void drawQuad(const Rect& rect, const Rect& region, const Paint& paint);
    void fillRect(const Rect& rect, Color color);
    void drawLine(Point from, Point to, Color color, float width = 1);
    void outlineRect(const Rect& rect, Color color, float width = 1);

    /// Until the matching pop, draws only inside the rectangle, given in world points, and inside any outer clip.
    void pushClip(const Rect& world);
    void popClip();
};

}
