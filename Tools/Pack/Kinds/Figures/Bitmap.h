#pragma once

#include "Tools/Pack/ContentError.h"

#include <memory>

struct SDL_Surface;

namespace Pack::Figures
{

/// A rectangle of pixels; right and bottom lie just outside it.
struct sBox
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// A PNG picture in memory, to be cut into pieces.
class cBitmap
{
public:
    explicit cBitmap(const Path& file);

    /// The smallest box around what is drawn in the area; it is empty when nothing is.
    sBox FindDrawing(const sBox& area) const;
    void SavePiece(const sBox& box, const Path& file) const;

private:
    std::shared_ptr<SDL_Surface> _Surface;
};

}
