/*
 * Loads a PNG as four bytes per pixel and cuts boxes out of it into new PNG files. The constructor
 * converts the picture to one fixed format, and the other methods count on that when they address
 * its pixels directly. Boxes are not checked against the picture's size, so callers must keep them
 * inside it.
 */
#include "Tools/Pack/Kinds/Figures/Bitmap.h"

#include <SDL_image.h>
#include <algorithm>

namespace Pack::Figures
{
namespace
{

constexpr int BytesPerPixel = 4;
// RGBA32 means this order of bytes on every platform, so alpha is the last of the four.
constexpr int AlphaByte = 3;

std::shared_ptr<SDL_Surface> Own(SDL_Surface* surface, const Path& file)
{
    if (!surface)
        throw cContentError(file, SDL_GetError());
    return {surface, SDL_FreeSurface};
}

Uint8* GetPixel(const SDL_Surface& surface, int x, int y)
{
    return static_cast<Uint8*>(surface.pixels) + y * surface.pitch + x * BytesPerPixel;
}

}

cBitmap::cBitmap(const Path& file)
{
    // Jobs run on several threads, and the library must not start itself on two at once.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
    const auto loaded = Own(IMG_Load(file.c_str()), file);
    _Surface = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), file);
}

sBox cBitmap::FindDrawing(const sBox& area) const
{
    // The box starts inside out, so the first drawn pixel sets all its edges: one at 5, 7 gives 5,
    // 7, 6, 8. If none is found, left stays at or beyond right.
    sBox box{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
    {
        const Uint8* alpha = GetPixel(*_Surface, area.left, y) + AlphaByte;
        for (int x = area.left; x < area.right; ++x, alpha += BytesPerPixel)
        {
            if (*alpha != 0)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
        }
    }
    return box;
}

void cBitmap::SavePiece(const sBox& box, const Path& file) const
{
    // The piece borrows the pixels of the whole picture, whose pitch leads from row to row, so
    // nothing is copied and freeing the piece leaves them alone.
    const auto piece = Own(SDL_CreateRGBSurfaceWithFormatFrom(
                               GetPixel(*_Surface, box.left, box.top), box.right - box.left, box.bottom - box.top,
                               BytesPerPixel * 8, _Surface->pitch, SDL_PIXELFORMAT_RGBA32),
                           file);
    if (IMG_SavePNG(piece.get(), file.c_str()) != 0)
        throw cContentError(file, SDL_GetError());
}

}
