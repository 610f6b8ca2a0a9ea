#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Render/Paint.h"

#include <vector>

namespace engine
{

struct DrawList;
struct Quad;

/// The same region of a texture, with sides that run backwards so that it is drawn mirrored.
Rect mirrored(Rect region, bool horizontally, bool vertically);

/// Collects a frame's draw list while the scene is walked. Positions are in the space of the node being drawn.
class Canvas
{
public:
    /// The space and the inherited opacity of the node being drawn.
    struct State
    {
        Transform toPixels;
        float opacity = 1;
    };

    /// Draws into the list, inside `bounds`. Pixels count from the frame's bottom-left corner.
    Canvas(DrawList& list, const Transform& worldToPixels, const Rect& bounds);

    /// `region` is in pixels from the texture's top-left corner; a negative side runs back from the origin, mirrored.
    void drawQuad(const Rect& rect, const Rect& region, const Paint& paint);
    /// A quad that meets its neighbours without a seam at any scale. Transposing swaps the region's axes.
    void drawTile(const Rect& rect, const Rect& region, const Paint& paint, bool transposed = false);
    void fillRect(const Rect& rect, Color color);
    void drawLine(Point from, Point to, Color color, float width = 1);
    void outlineRect(const Rect& rect, Color color, float width = 1);

    /// Until the matching pop, draws only inside the rectangle, given in world points, and inside any outer clip.
    void pushClip(const Rect& world);
    void popClip();

    const State& state() const { return _state; }
    void setState(const State& state) { _state = state; }
    /// Pixels for each world point.
    float pixelScale() const { return _worldToPixels.xAxis.x; }
    /// What can still be seen, in the present space.
    Rect visibleRect() const;

private:
    Quad place(const Rect& rect) const;
    void add(Quad& quad, const Rect& region, const Paint& paint, bool transposed);

    DrawList& _list;
    Transform _worldToPixels;
    State _state;
    std::vector<Rect> _clips;
};

}
