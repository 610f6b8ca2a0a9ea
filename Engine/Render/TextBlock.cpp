/*
 * Breaks a text into lines, shrinks it to its box if the style asks, and draws it as one textured
 * quad. The constructor settles font size and lines in unscaled units. draw() then makes the
 * texture when it is first needed, and again when the pixel scale or the baked-in fill changes.
 * The lines are not broken again for a new scale, so the layout stays as it was measured.
 */
#include "Engine/Render/TextBlock.h"

#include "Engine/Render/Canvas.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/LineBreaker.h"
#include "Engine/Render/Mask.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

constexpr int Full = 255;
constexpr float ShrinkStep = 0.95f;
constexpr float SmallestShrinkShare = 0.4f;
/// Clear pixels round the text, so that its edge stays soft when it is scaled.
constexpr int Fringe = 1;

/// The share of the spare room that comes before the text.
template <class Alignment>
float shareBefore(Alignment alignment)
{
    // Relies on both enums listing their values from start to end: Left and Top give 0, Right and
    // Bottom give 1.
    if (alignment == Alignment::Centre)
        return 0.5f;
    return alignment < Alignment::Centre ? 0 : 1;
}

int nearest(float pixels)
{
    return static_cast<int>(std::lround(pixels));
}

Image compose(const Mask& letters, Color fill, const Mask& outline, Color outlineColor)
{
    Image image(letters.width, letters.height);
    const std::uint8_t* letterLevels = letters.levels.data();
    const std::uint8_t* outlineLevels = outline.levels.data();
    for (std::size_t i = 0, count = image.pixels.size(); i < count; ++i)
    {
        const int over = letterLevels[i];
        // The outline counts only as far as the letter leaves room. For a letter level of 128 on a
        // full, opaque outline this is 255 * 255 * 127 / 65025 = 127. The sum of both never passes
        // 255, so mix() fits a byte and its result is premultiplied.
        const int under = outlineLevels[i] * outlineColor.a * (Full - over) / (Full * Full);
        if (over + under == 0)
            continue;
        const auto mix = [=](int top, int bottom) {
            return static_cast<std::uint8_t>((top * over + bottom * under) / Full);
        };
        image.pixels[i] = {mix(fill.b, outlineColor.b), mix(fill.g, outlineColor.g), mix(fill.r, outlineColor.r),
                           mix(Full, Full)};
    }
    return image;
}

}

TextBlock::TextBlock(std::string_view text, TextStyle style) : _style(std::move(style))
{
    if (text.empty())
        return;
    const float smallest = std::max(_style.size * SmallestShrinkShare, 1.f);
    // Every shrink is followed by another typeset(), so the lines belong to the final size. From
    // size 18 the floor is 7.2; the eighteenth step, to about 7.15, is the last, whether or not
    // the text then fits.
    while (!typeset(text) && _style.shrinksToFit && _style.size > smallest)
        _style.size *= ShrinkStep;
}

/// Returns whether the text fits its box.
bool TextBlock::typeset(std::string_view text)
{
    const Font font(_style.font, _style.size);
    Lines lines = breakLines(text, _style.box.width, [&font](std::string_view line) { return font.width(line); });
    _lines = std::move(lines.texts);
    _textSize = {0, font.lineHeight() * static_cast<float>(_lines.size())};
    for (const std::string& line : _lines)
        _textSize.width = std::max(_textSize.width, font.width(line));

    // A single line's height includes its leading, which may stick out of the box unseen.
    const float neededHeight = _lines.size() == 1 ? _style.size : _textSize.height;
    return !lines.cutsWord && (_style.box.height <= 0 || neededHeight <= _style.box.height);
}

Size TextBlock::size() const
{
    return {_style.box.width > 0 ? _style.box.width : _textSize.width,
            _style.box.height > 0 ? _style.box.height : _textSize.height};
}

void TextBlock::draw(Canvas& canvas, Color color)
{
    // Also keeps a block without lines away from drawLines(), which takes the maximum of the
    // widths and divides by the number of lines.
    if (_textSize.width <= 0 || color.a == 0)
        return;
    // Plain text is white and tinted as it is drawn. That would tint an outline too, so there the colour is baked in.
    const bool isOutlined = _style.outlineWidth > 0;
    const Color fill = isOutlined ? Color{color.r, color.g, color.b} : White;
    const Color tint = isOutlined ? Color{Full, Full, Full, color.a} : color;
    // Plain text keeps a White fill, so a new colour reuses its texture. Outlined text is
    // rasterised again for a new colour, but not for a new alpha.
    if (_textureScale != canvas.pixelScale() || _textureFill != fill)
        rasterise(canvas.pixelScale(), fill);
    canvas.drawQuad(_textureRect, {{}, _texture->size()}, {_texture, tint});
}

Mask TextBlock::drawLines(float scale, int padding) const
{
    const Font font(_style.font, _style.size * scale);
    std::vector<float> widths;
    for (const std::string& line : _lines)
        widths.push_back(font.width(line));
    const float widest = std::ranges::max(widths);
    // Taken from the measured height, so that the line spacing matches size() at any scale.
    const float pitch = _textSize.height * scale / static_cast<float>(_lines.size());

    Mask mask(nearest(widest) + 2 * padding, nearest(_textSize.height * scale) + 2 * padding);
    for (std::size_t i = 0; i < _lines.size(); ++i)
    {
        const float indent = (widest - widths[i]) * shareBefore(_style.horizontal);
        font.draw(_lines[i], mask, padding + nearest(indent), padding + nearest(pitch * static_cast<float>(i)));
    }
    return mask;
}

void TextBlock::rasterise(float scale, Color fill)
{
    const float outlineRadius = std::max(_style.outlineWidth * scale, 0.f);
    // An outline of 2 at scale 1.5 has a radius of 3 pixels, which makes the padding 4.
    const int padding = static_cast<int>(std::ceil(outlineRadius)) + Fringe;
    const Mask letters = drawLines(scale, padding);
    const Mask outline = outlineRadius > 0 ? letters.grown(outlineRadius) : Mask(letters.width, letters.height);
    _texture = make<Texture>(compose(letters, fill, outline, _style.outlineColor));
    _textureScale = scale;
    _textureFill = fill;

    const Size padded = _texture->size() * (1 / scale);
    const float margin = static_cast<float>(padding) / scale;
    // The room beside the text itself, without its padding. Centring a text of 60 in a box of 100
    // leaves 40, so the text starts at 20 and the quad one margin earlier. The vertical share is
    // turned round because y grows upwards.
    const Point spare{size().width - padded.width + 2 * margin, size().height - padded.height + 2 * margin};
    const Point corner{spare.x * shareBefore(_style.horizontal), spare.y * (1 - shareBefore(_style.vertical))};
    _textureRect = {corner - Point{margin, margin}, padded};
}

}
