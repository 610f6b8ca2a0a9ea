/*
 * Reads attribute texts into typed values, giving nothing for a text of the wrong form. Lengths go
 * through a small calculator where sum calls product, product calls factor, and factor returns to
 * sum for brackets; they share the unread rest of the text and a failure flag that is judged once,
 * at the end. Numbers, pairs and numeric spots are lengths with extra conditions, so they may be
 * written as arithmetic too. Split parts are views into the caller's text, which must outlive
 * them.
 */
#include "Engine/Layout/Format/Values.h"

#include <charconv>
#include <cmath>

namespace engine
{
namespace
{

constexpr std::string_view Blanks = " \t\r\n";

std::string_view trim(std::string_view text)
{
    const auto first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

Length scaled(Length length, float factor)
{
    return {length.share * factor, length.points * factor};
}

/// Evaluates an expression by recursive descent.
class Calculator
{
public:
    explicit Calculator(std::string_view text) : _rest(text) {}

    // Errors only raise a flag on the way, so the result counts only if nothing failed, no text is
    // left over, as in "12px", and the value is finite, which turns away a division by zero.
    std::optional<Length> evaluate()
    {
        const Length result = sum();
        if (_failed || !trim(_rest).empty() || !std::isfinite(result.share + result.points))
            return std::nullopt;
        return result;
    }

private:
    // Trims the rest even when the symbol is not there; sum and literal rely on this to meet the
    // next character without blanks before it.
    bool take(char symbol)
    {
        _rest = trim(_rest);
        if (!_rest.starts_with(symbol))
            return false;
        _rest.remove_prefix(1);
        return true;
    }

    Length sum()
    {
        Length total = product();
        // A minus is left for the next term, whose sign it becomes.
        while (!_failed && (take('+') || _rest.starts_with('-')))
        {
            // In "50% - 20" this reads {0, -20}, since factor takes the minus, and the total
            // becomes {0.5, -20}.
            const Length term = product();
            total = {total.share + term.share, total.points + term.points};
        }
        return total;
    }

    Length product()
    {
        Length total = factor();
        while (!_failed)
        {
            if (take('*'))
                total = multiply(total, factor());
            else if (take('/'))
                total = scaled(total, 1 / plain(factor()));
            else
                break;
        }
        return total;
    }

    Length multiply(Length left, Length right)
    {
        // One side has to be a plain number: 2 * 50% scales the right side to a share of 1, while
        // 50% * 50% fails in plain.
        return left.share == 0 ? scaled(right, left.points) : scaled(left, plain(right));
    }

    float plain(Length length)
    {
        _failed |= length.share != 0;
        return length.points;
    }

    Length factor()
    {
        if (take('-'))
            return scaled(factor(), -1);
        if (!take('('))
            return literal();
        const Length inner = sum();
        _failed |= !take(')');
        return inner;
    }

    Length literal()
    {
        float value = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        _failed |= error != std::errc();
        _rest.remove_prefix(static_cast<std::size_t>(end - _rest.data()));
        return take('%') ? Length{value / 100, 0} : Length{0, value};
    }

    std::string_view _rest;
    bool _failed = false;
};

}

// Shares follow the whole and only points are scaled by the unit: with a width of 400 and a unit
// of 2, {0.5, -20} gives 200 - 40 = 160.
Point LengthPair::resolve(Size whole, float unit) const
{
    return {x.share * whole.width + x.points * unit, y.share * whole.height + y.points * unit};
}

std::vector<std::string_view> values::split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator))
    {
        parts.push_back(trim(text.substr(0, end)));
        text.remove_prefix(end + 1);
    }
    // The last part is added even when empty, so there is at least one part and lengthPair may
    // call front and back.
    parts.push_back(trim(text));
    return parts;
}

std::optional<Length> values::length(std::string_view text)
{
    return Calculator(text).evaluate();
}

std::optional<float> values::number(std::string_view text)
{
    const auto value = length(text);
    return value && value->share == 0 ? std::optional(value->points) : std::nullopt;
}

std::optional<LengthPair> values::lengthPair(std::string_view text)
{
    const auto parts = split(text, ',');
    const auto x = length(parts.front());
    // With a single part, front and back are the same one, which gives its value to both axes.
    const auto y = length(parts.back());
    if (parts.size() > 2 || !x || !y)
        return std::nullopt;
    return LengthPair{*x, *y};
}

std::optional<Point> values::numberPair(std::string_view text)
{
    const auto pair = lengthPair(text);
    if (!pair || pair->x.share != 0 || pair->y.share != 0)
        return std::nullopt;
    return Point{pair->x.points, pair->y.points};
}

std::optional<Point> values::spot(std::string_view text)
{
    static const std::map<std::string_view, Point> spots = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"centre", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
    const auto found = spots.find(text);
    return found != spots.end() ? found->second : numberPair(text);
}

std::optional<bool> values::flag(std::string_view text)
{
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
}

std::optional<Color> values::color(std::string_view text, const Palette& palette)
{
    if (const auto named = palette.find(text); named != palette.end())
        return named->second;

    constexpr std::string_view Form = "#rrggbb";
    if (text.size() != Form.size() || !text.starts_with('#'))
        return std::nullopt;
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end)
        return std::nullopt;
    // Narrowing to eight bits drops the higher channels: "#ff8000" gives 255, 128 and 0.
    return Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb)};
}

}
