/*
 * Turns drawing calls into quads in pixels and appends them, back to front, to the frame's draw
 * list. A call maps its rectangle through the current state, may move the corners onto whole
 * pixels, and ends in add, which fills in colour, texture coordinates and material and may drop
 * earlier quads that the new one hides. State and clip are read at the moment of the call, so both
 * must be set before drawing.
 */
#include "Engine/Render/Canvas.h"

#include "Engine/Render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

constexpr float FullOpacity = 255;
/// Below this many pixels, drawing without blending saves less than the change of state costs.
constexpr float MinOpaqueArea = 1024;
/// An opaque quad of this share of the frame is worth a search for the quads that it hides.
constexpr float MinHidingShare = 0.25f;

float area(Size size)
{
    return std::abs(size.width * size.height);
}

// Halves lean one way by a margin, so that two sums that should be equal do not round apart.
Point toWholePixels(Point point)
{
    // The bias is about 0.516, so 10.49 and 10.5 both give 11, while 10.48 gives 10.
    constexpr float Bias = 0.5f + 1.f / 61;
    return {std::floor(point.x + Bias), std::floor(point.y + Bias)};
}

Rect between(Point a, Point b)
{
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(a.x - b.x), std::abs(a.y - b.y)}};
}

Rect toWholePixels(const Rect& rect)
{
    // Rounds the corners and not the size, so that rectangles with a common edge keep it: 0.3 to
    // 10.5 becomes 0 to 11, and 10.5 to 20.2 becomes 11 to 20.
    return between(toWholePixels(rect.origin), toWholePixels(Point{rect.right(), rect.top()}));
}

bool isUpright(const Transform& transform)
{
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

bool isLifeSize(const Quad& quad, const Rect& region)
{
    constexpr float Slack = 0.01f;
    return std::abs(quad.bounds.size.width - std::abs(region.size.width)) < Slack &&
           std::abs(quad.bounds.size.height - std::abs(region.size.height)) < Slack;
}

void snap(Quad& quad)
{
    for (Point& corner : quad.corners)
        corner = toWholePixels(corner);
    // Corners 0 and 2 lie opposite each other, which gives the bounds only while the quad is
    // upright; callers check that first.
    quad.bounds = between(quad.corners[0], quad.corners[2]);
}

/// Narrows one side of a magnified region, so that the outermost pixels sample nothing from beyond it.
void keepSamplesInside(float& start, float& length, float pixels)
{
    const float texels = std::abs(length);
    if (pixels <= texels || pixels <= 1)
        return;
    // Ten texels over 28 pixels give an inset of 18 / 27 / 2, a third of a texel. Each pixel then
    // steps a third, and the first one samples at 1/3 + 1/6, the centre of the outermost texel.
    // The sign follows the length, for mirrored regions.
    const float inset = std::copysign((pixels - texels) / (pixels - 1) / 2, length);
    start += inset;
    length -= 2 * inset;
}

Color premultiply(Color color, float inheritedOpacity)
{
    // An alpha of 128 under an opacity of 0.5 gives about 0.25, so a red of 200 becomes 50 and the
    // alpha 64.
    const float alpha = static_cast<float>(color.a) / FullOpacity * inheritedOpacity;
    const auto scaled = [alpha](float channel) { return static_cast<std::uint8_t>(std::lround(channel * alpha)); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(FullOpacity)};
}

std::array<Point, 4> texCoordsOf(const Rect& region, Size texture, bool transposed)
{
    const Point first{region.left() / texture.width, region.bottom() / texture.height};
    const Point last{region.right() / texture.width, region.top() / texture.height};
    std::array<Point, 4> coords{Point{first.x, last.y}, last, Point{last.x, first.y}, first};
    // Exchanging bottom left with top right makes the picture's top edge run along the region's y
    // axis.
    if (transposed)
        std::swap(coords[0], coords[2]);
    return coords;
}

bool isOpaque(const Quad& quad, const Rect& region, const Paint& paint)
{
    // The quad's alpha already includes the inherited opacity, so a faded quad fails here. A
    // shader may put out other alphas, which rules its quads out.
    if (paint.shader || paint.blend != Blend::Normal || quad.color.a != White.a ||
        area(quad.bounds.size) < MinOpaqueArea)
        return false;
    return !paint.texture || paint.texture->isOpaque(region);
}

Rect coveredBy(const Quad& quad)
{
    return quad.bounds.intersection(quad.material.clip);
}

void dropHidden(std::vector<Quad>& quads, const Rect& cover)
{
    // A tilted quad is judged by the rectangle around it, so it may be kept although it is hidden.
    std::erase_if(quads, [&cover](const Quad& quad) {
        const Rect covered = coveredBy(quad);
        return cover.contains(covered.origin) && cover.contains({covered.right(), covered.top()});
    });
}

}

// Mirrored horizontally, an x of 10 with a width of 30 becomes an x of 40 with a width of -30.
Rect mirrored(Rect region, bool horizontally, bool vertically)
{
    if (horizontally)
        region = {{region.right(), region.origin.y}, {-region.size.width, region.size.height}};
    if (vertically)
        region = {{region.origin.x, region.top()}, {region.size.width, -region.size.height}};
    return region;
}

// The bounds are the lowest clip and are never popped, so there is always a clip to read. The list
// is held by reference and must outlive the canvas.
Canvas::Canvas(DrawList& list, const Transform& worldToPixels, const Rect& bounds)
    : _list(list), _worldToPixels(worldToPixels), _state{worldToPixels}, _clips{toWholePixels(bounds)}
{
}

void Canvas::drawQuad(const Rect& rect, const Rect& region, const Paint& paint)
{
    Quad quad = place(rect);
    // A picture at its own size is blurred unless it lies on the pixel grid.
    if (isUpright(_state.toPixels) && isLifeSize(quad, region))
        snap(quad);
    add(quad, region, paint, false);
}

void Canvas::drawTile(const Rect& rect, const Rect& region, const Paint& paint, bool transposed)
{
    Quad quad = place(rect);
    if (isUpright(_state.toPixels))
        snap(quad);
    const Size pixels = quad.bounds.size;
    Rect inner = region;
    // The pixels are counted after snapping. When transposed, the region's width runs along the
    // quad's height.
    keepSamplesInside(inner.origin.x, inner.size.width, transposed ? pixels.height : pixels.width);
    keepSamplesInside(inner.origin.y, inner.size.height, transposed ? pixels.width : pixels.height);
    add(quad, inner, paint, transposed);
}

void Canvas::fillRect(const Rect& rect, Color color)
{
    Quad quad = place(rect);
    add(quad, {}, {nullptr, color}, false);
}

void Canvas::drawLine(Point from, Point to, Color color, float width)
{
    const float length = (to - from).length();
    const float scale = _state.toPixels.xAxis.length();
    if (length == 0 || scale == 0)
        return;
    // Keeps the line at least one pixel thick: at a scale of 0.25, a width of 1 grows to 4.
    const float thickness = std::max(width, 1 / scale);
    const Point along = (to - from) / length;
    const State outer = _state;
    // Lays the x axis along the line, so that fillRect can draw it as a bar centred on y = 0. The
    // state is put back afterwards for the next call.
    _state.toPixels = outer.toPixels * Transform{along, {-along.y, along.x}, from};
    fillRect({{0, -thickness / 2}, {length, thickness}}, color);
    _state = outer;
}

void Canvas::outlineRect(const Rect& rect, Color color, float width)
{
    const float half = width / 2;
    // These two lines take the corners and the other two stop short of them, so a translucent
    // colour is not laid on twice. For 0 to 10 at width 2, they run from -1 to 11, the others from
    // 1 to 9.
    for (const float y : {rect.bottom(), rect.top()})
        drawLine({rect.left() - half, y}, {rect.right() + half, y}, color, width);
    for (const float x : {rect.left(), rect.right()})
        drawLine({x, rect.bottom() + half}, {x, rect.top() - half}, color, width);
}

void Canvas::pushClip(const Rect& world)
{
    // World points go through the world's transform, not the node's. The intersection means that
    // an inner clip can only narrow the outer one.
    _clips.push_back(toWholePixels(_worldToPixels.apply(world)).intersection(_clips.back()));
}

void Canvas::popClip()
{
    if (_clips.size() > 1)
        _clips.pop_back();
}

Rect Canvas::visibleRect() const
{
    // In a turned space this is the rectangle around the clip, which may take in more than can be
    // seen.
    return _state.toPixels.inverse().apply(_clips.back());
}

Quad Canvas::place(const Rect& rect) const
{
    const Transform& toPixels = _state.toPixels;
    Quad quad;
    // The order must match that of texCoordsOf, which pairs its coordinates with these corners by
    // index.
    quad.corners = {toPixels.apply(rect.origin), toPixels.apply(Point{rect.right(), rect.bottom()}),
                    toPixels.apply(Point{rect.right(), rect.top()}), toPixels.apply(Point{rect.left(), rect.top()})};
    quad.bounds = toPixels.apply(rect);
    return quad;
}

void Canvas::add(Quad& quad, const Rect& region, const Paint& paint, bool transposed)
{
    const Rect covered = quad.bounds.intersection(_clips.back());
    // Must come before isOpaque, which reads the resulting alpha.
    quad.color = premultiply(paint.color, _state.opacity);
    if (quad.color.a == 0 || area(covered.size) == 0)
        return;
    if (paint.texture)
        quad.texCoords = texCoordsOf(region, paint.texture->size(), transposed);
    const bool opaque = isOpaque(quad, region, paint);
    quad.material = {paint.texture, paint.shader,        paint.uniforms, paint.blend,
                     opaque,        quad.color != White, _clips.back()};

    // Only an upright quad fills its bounds, so a tilted one hides nothing here. In a frame of 800
    // by 600, the quad must cover 120000 pixels. It is appended afterwards, or it would drop
    // itself.
    if (opaque && isUpright(_state.toPixels) && area(covered.size) >= area(_list.frame) * MinHidingShare)
        dropHidden(_list.quads, covered);
    _list.quads.push_back(std::move(quad));
}

}
