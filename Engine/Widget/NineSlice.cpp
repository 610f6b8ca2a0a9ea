/*
 * Cuts a picture into nine pieces along insets measured in its own pixels and stretches them over
 * the node's content size. Choosing a picture resets the preferred size, the content size and the
 * insets, so a custom size or cap rectangle has to be set after it. In drawing, the insets cut the
 * picture, while drawnInsets(), which a subclass may override, cuts the node.
 */
#include "Engine/Widget/NineSlice.h"

#include "Engine/Render/Canvas.h"
#include "Engine/Render/Texture.h"

#include <algorithm>

namespace engine
{
namespace
{

/// The four lines that divide one side into three bands.
using Cuts = std::array<float, 4>;

Cuts cut(float whole, float firstBorder, float lastBorder)
{
    return {0, firstBorder, whole - lastBorder, whole};
}

// The factor, at most 1, that fits two borders into the room: borders of 40 in a room of 30 give
// 0.75. A negative room counts as 0.
float shrinkToFit(float borders, float room)
{
    return borders > room && borders > 0 ? std::max(room, 0.0f) / borders : 1;
}

}

NineSlice* NineSlice::load(std::string_view path, const Rect& source, const Rect& capRect)
{
    return loadAs<NineSlice>(path, source, capRect);
}

NineSlice::NineSlice(Texture* texture)
{
    setAnchor({0.5f, 0.5f});
    setTexture(texture);
}

NineSlice::~NineSlice() = default;

bool NineSlice::initialize(std::string_view path, const Rect& source, const Rect& capRect)
{
    Texture* texture = Texture::load(path);
    if (!texture)
        return false;
    // Comes before the cap rectangle, because setTexture() resets the insets to thirds.
    setTexture(texture, source);
    setCapRect(capRect);
    return true;
}

void NineSlice::setTexture(Texture* texture, const Rect& source)
{
    _texture = texture;
    _source = source;
    setPreferredSize(imageSize());
    setCapRect({});
}

Size NineSlice::imageSize() const
{
    if (_source != Rect())
        return _source.size;
    return _texture ? _texture->size() : Size();
}

NineSlice* NineSlice::resizableCopy(const Rect& capRect) const
{
    return copyAs<NineSlice>(capRect);
}

void NineSlice::setPreferredSize(Size size)
{
    _preferredSize = size;
    setContentSize(size);
}

Rect NineSlice::capRect() const
{
    const auto [width, height] = imageSize();
    return {{_insets.left, _insets.top}, {width - _insets.left - _insets.right, height - _insets.top - _insets.bottom}};
}

void NineSlice::setCapRect(const Rect& middle)
{
    const auto [width, height] = imageSize();
    // Each inset is what the middle leaves on its side: a middle of 20 by 20 at (10, 10) in a
    // picture of 50 by 40 leaves 10, 10, 20 and 10.
    if (middle == Rect())
        _insets = {width / 3, height / 3, width / 3, height / 3};
    else
        _insets = {middle.origin.x, middle.origin.y, width - middle.origin.x - middle.size.width,
                   height - middle.origin.y - middle.size.height};
}

Insets NineSlice::drawnInsets() const
{
    // One factor for both directions keeps round corners round.
    const float factor = std::min(shrinkToFit(_insets.left + _insets.right, contentSize().width),
                                  shrinkToFit(_insets.top + _insets.bottom, contentSize().height));
    return {_insets.left * factor, _insets.top * factor, _insets.right * factor, _insets.bottom * factor};
}

void NineSlice::draw(Canvas& canvas)
{
    if (!_texture)
        return;
    const Insets drawn = drawnInsets();
    const Size size = contentSize();
    const Cuts columns = cut(size.width, drawn.left, drawn.right);
    const Cuts rows = cut(size.height, drawn.top, drawn.bottom);
    // The picture is cut at the full insets even where the borders are drawn narrower, so a border
    // shrinks as a whole instead of losing a part.
    const Cuts imageColumns = cut(imageSize().width, _insets.left, _insets.right);
    const Cuts imageRows = cut(imageSize().height, _insets.top, _insets.bottom);
    const Point corner = _source.origin;

    Paint paint;
    paint.texture = _texture;
    paint.color = drawColor();
    paint.blend = _blend;
    for (std::size_t row = 0; row + 1 < rows.size(); ++row)
    {
        for (std::size_t column = 0; column + 1 < columns.size(); ++column)
        {
            const Size piece{columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
            const Size region{imageColumns[column + 1] - imageColumns[column], imageRows[row + 1] - imageRows[row]};
            // Rows count down from the top, while the node's y axis points up. With rows cut at 0,
            // 10, 30 and 40, the top row therefore starts at y = 30.
            if (piece.width > 0 && piece.height > 0)
                canvas.drawTile({{columns[column], size.height - rows[row + 1]}, piece},
                                {corner + Point{imageColumns[column], imageRows[row]}, region}, paint);
        }
    }
}

}
