#pragma once

namespace engine
{

/// A position or an offset in design points; y points up.
struct Point
{
    float x = 0;
    float y = 0;

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator-(Point a) { return {-a.x, -a.y}; }
    friend Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    friend Point operator/(Point a, float divisor) { return {a.x / divisor, a.y / divisor}; }

    float length() const;
};

/// A width and a height.
struct Size
{
    float width = 0;
    float height = 0;

    friend bool operator==(Size, Size) = default;
    friend Size operator*(Size a, float factor) { return {a.width * factor, a.height * factor}; }

    Point centre() const { return {width / 2, height / 2}; }
};

/// An upright rectangle, given by its bottom-left corner.
struct Rect
{
    Point origin;
    Size size;

    friend bool operator==(const Rect&, const Rect&) = default;

    float left() const { return origin.x; }
    float right() const { return origin.x + size.width; }
    float bottom() const { return origin.y; }
    float top() const { return origin.y + size.height; }
    Point centre() const { return origin + size.centre(); }

    /// The edges count as inside.
    bool contains(Point point) const;
    Rect intersection(const Rect& other) const;
};

/// A mapping from one plane to another: p becomes xAxis * p.x + yAxis * p.y + origin.
struct Transform
{
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    Point apply(Point point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// The upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    Transform inverse() const;
    /// Applies `inner` first.
    friend Transform operator*(const Transform& outer, const Transform& inner);
};

}
