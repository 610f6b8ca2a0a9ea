#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// A share of some whole plus a number of authored points, as in "50% - 20".
struct Length
{
    float share = 0;
    float points = 0;
};

/// A position or a size, measured against the parent's size.
struct LengthPair
{
    Length x;
    Length y;

    /// `unit` is how many points of the scene one authored point is.
    Point resolve(Size whole, float unit) const;
};

using Palette = std::map<std::string, Color, std::less<>>;

/// The readings of attribute texts. Each gives nothing for a text that is not of its form.
namespace values
{

/// The trimmed parts between separators.
std::vector<std::string_view> split(std::string_view text, char separator);

/// Arithmetic with + - * / and brackets, over numbers and percentages.
std::optional<Length> length(std::string_view text);
std::optional<float> number(std::string_view text);
/// "x, y", or one value for both.
std::optional<LengthPair> lengthPair(std::string_view text);
std::optional<Point> numberPair(std::string_view text);
/// A point of a rectangle, in fractions: "top-left", "centre" and so on, or two numbers.
std::optional<Point> spot(std::string_view text);
std::optional<bool> flag(std::string_view text);
/// "#rrggbb" or a name from the palette.
std::optional<Color> color(std::string_view text, const Palette& palette);

}

}
