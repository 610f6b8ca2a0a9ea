/*
 * Carries pixels between the GL frame, image files and a vector of RGBA colours. Rows are kept
 * from the top and without padding, so each way in or out has to mind the row order or the pitch.
 */
#include "Tools/Playtest/Driver/Picture.h"

#include "Tools/Playtest/Driver/Failure.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

namespace playtest
{

namespace
{

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_RGBA32;

}

Picture Picture::fromFrame(shell::PixelSize size)
{
    Picture picture(size);
    // GL counts rows from the bottom, so the picture's row 0 is read from height - 1, one row at a
    // time.
    for (int row = 0; row < size.height; ++row)
        glReadPixels(0, size.height - 1 - row, size.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &picture._pixels[row * size.width]);
    // The frame's alpha is whatever blending left there, and would make the saved PNG see-through.
    for (engine::Color& pixel : picture._pixels)
        pixel.a = SDL_ALPHA_OPAQUE;
    return picture;
}

Picture Picture::load(const std::filesystem::path& file)
{
    const Surface stored(IMG_Load(file.c_str()), SDL_FreeSurface);
    const Surface image(SDL_ConvertSurfaceFormat(stored.get(), pixelFormat, 0), SDL_FreeSurface);
    if (!image)
        throw Failure("cannot read the picture " + file.string());
    Picture picture({image->w, image->h});
    // Copies by pitch, since SDL may pad the rows of its surface.
    SDL_ConvertPixels(image->w, image->h, pixelFormat, image->pixels, image->pitch, pixelFormat, picture._pixels.data(),
                      picture.pitch());
    return picture;
}

void Picture::save(const std::filesystem::path& file) const
{
    // Made absolute first, as a bare file name has no parent folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // The surface borrows these pixels without owning them, and saving only reads them.
    auto* pixels = const_cast<engine::Color*>(_pixels.data());
    const Surface image(SDL_CreateRGBSurfaceWithFormatFrom(pixels, _size.width, _size.height,
                                                           SDL_BITSPERPIXEL(pixelFormat), pitch(), pixelFormat),
                        SDL_FreeSurface);
    if (IMG_SavePNG(image.get(), file.c_str()) != 0)
        throw Failure("cannot write " + file.string() + ": " + IMG_GetError());
}

}
