/*
 * Holds a grid of tile numbers with flip flags and draws it from a tile set. Cells lie row by row
 * from the top left, so a cell's index is its row times the columns, plus its column. draw()
 * passes each non-zero cell to drawCell(), which finds its tile, works out the flips and skips
 * what lies outside the canvas's visible area.
 */
#include "Engine/TileMap/TileLayer.h"

#include "Engine/Render/Canvas.h"
#include "Engine/Scene/Sprite.h"

#include <algorithm>

namespace engine
{
namespace
{

Gid firstGidOf(const TileSet& tileSet, const std::vector<Gid>& cells)
{
    for (const Gid gid : cells)
    {
        if (const Tile* tile = tileSet.find(gid))
            return tile->firstGid;
    }
    // No cell names a known tile, so the set's first tile decides, or 1 when the set is empty.
    return tileSet.tiles.empty() ? 1 : tileSet.tiles.begin()->second.firstGid;
}

}

// The tile set must not be null, nor columns zero. The row count reads the parameter that _cells
// then empties, so the class must declare _rows before _cells, and _firstGid after it.
TileLayer::TileLayer(TileSet* tileSet, Size cellSize, int columns, std::vector<Gid> cells)
    : _tileSet(tileSet), _cellSize(cellSize), _columns(columns), _rows(static_cast<int>(cells.size()) / columns),
      _cells(std::move(cells)), _firstGid(firstGidOf(*tileSet, _cells))
{
    Node::setContentSize({cellSize.width * static_cast<float>(_columns), cellSize.height * static_cast<float>(_rows)});
}

bool TileLayer::hasCell(int column, int row) const
{
    return column >= 0 && column < _columns && row >= 0 && row < _rows;
}

// A place outside the map reads as 0, like an empty cell, and the flip flags are masked off.
Gid TileLayer::gidAt(int column, int row) const
{
    return hasCell(column, row) ? _cells[row * _columns + column] & ~FlipBits : 0;
}

void TileLayer::setGid(int column, int row, Gid gid)
{
    if (hasCell(column, row))
        _cells[row * _columns + column] = gid;
}

Sprite* TileLayer::makeSprite(int column, int row) const
{
    const Tile* tile = _tileSet->find(gidAt(column, row));
    if (!tile)
        return nullptr;
    auto* sprite = make<Sprite>(tile->texture.get());
    sprite->setTextureRegion(tile->region);
    return sprite;
}

void TileLayer::draw(Canvas& canvas)
{
    const Rect visible = canvas.visibleRect();
    for (int row = 0; row < _rows; ++row)
    {
        for (int column = 0; column < _columns; ++column)
        {
            if (_cells[row * _columns + column] != 0)
                drawCell(canvas, column, row, visible);
        }
    }
}

void TileLayer::drawCell(Canvas& canvas, int column, int row, const Rect& visible) const
{
    const Gid gid = _cells[row * _columns + column];
    const Tile* tile = _tileSet->find(gid);
    if (!tile)
        return;
    const bool transposed = (gid & FlippedDiagonally) != 0;
    bool mirrorsX = (gid & FlippedHorizontally) != 0;
    bool mirrorsY = (gid & FlippedVertically) != 0;
    Size size = tile->region.size;
    // The diagonal flip comes first, so the other two then act on the picture's other axis.
    if (transposed)
    {
        std::swap(mirrorsX, mirrorsY);
        std::swap(size.width, size.height);
    }
    // Row 0 is at the top while y grows upwards: of 3 rows 32 high, row 0 starts at y 64.
    const Point corner{_cellSize.width * static_cast<float>(column),
                       _cellSize.height * static_cast<float>(_rows - 1 - row)};
    const Rect rect{corner + tile->offset, size};
    // Tests the tile's own rectangle, since its offset and size can carry it beyond the cell.
    if (rect.right() > visible.left() && rect.left() < visible.right() && rect.top() > visible.bottom() &&
        rect.bottom() < visible.top())
        canvas.drawTile(rect, mirrored(tile->region, mirrorsX, mirrorsY), {tile->texture, drawColor()}, transposed);
}

}
