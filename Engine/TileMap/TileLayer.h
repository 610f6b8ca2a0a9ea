#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/TileMap/TileSet.h"

namespace engine
{

class Sprite;

/// A grid of tiles. Rows are counted from the top; a cell outside the grid has no tile.
class TileLayer : public Node
{
public:
    /// The cells are given row by row.
    TileLayer(TileSet* tileSet, Size cellSize, int columns, std::vector<Gid> cells);

    /// Without the flip bits.
    Gid gidAt(int column, int row) const;
    /// The number may carry flip bits.
    void setGid(int column, int row, Gid gid);
    /// Of the tile set that the layer's first tile in the file comes from; of the map's first set if it had none.
    Gid firstGid() const { return _firstGid; }
    /// A new sprite of the cell's tile, unturned; null when the cell has none.
    Sprite* makeSprite(int column, int row) const;

protected:
    void draw(Canvas& canvas) override;

private:
    bool hasCell(int column, int row) const;
    void drawCell(Canvas& canvas, int column, int row, const Rect& visible) const;

    Ref<TileSet> _tileSet;
    Size _cellSize;
    int _columns;
    int _rows;
    std::vector<Gid> _cells;
    Gid _firstGid = 1;
};

}
