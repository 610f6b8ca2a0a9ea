#include "Engine/Render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <string_view>

namespace engine
{
namespace
{

constexpr int BlockSide = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<Size> readPngSize(const std::string& file)
{
    constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
    constexpr std::streamoff SizeOffset = 16;

    std::ifstream stream(file, std::ios::binary);
    std::string start(Signature.size(), '\0');
    std::array<std::uint32_t, 2> sides{};
    stream.read(start.data(), std::ssize(start));
    stream.seekg(SizeOffset).read(reinterpret_cast<char*>(sides.data()), sizeof sides);
    if (!stream || start != Signature)
        return std::nullopt;
    return Size{static_cast<float>(SDL_SwapBE32(sides[0])), static_cast<float>(SDL_SwapBE32(sides[1]))};
}

bool isBlockOpaque(const Image& image, int column, int row)
{
    const int right = std::min((column + 1) * BlockSide, image.width);
    const int bottom = std::min((row + 1) * BlockSide, image.height);
    const Pixel* pixels = image.pixels.data();
    for (int y = row * BlockSide; y < bottom; ++y)
    {
        for (int x = column * BlockSide; x < right; ++x)
        {
            if (pixels[y * image.width + x].a != SDL_ALPHA_OPAQUE)
                return false;
        }
    }
    return true;
}

/// The blocks that a span of pixels touches, as the first and the one past the last.
std::pair<int, int> blocksOf(float from, float to, int count)
{
    const auto first = static_cast<int>(std::floor(std::min(from, to) / BlockSide));
    const auto end = static_cast<int>(std::ceil(std::max(from, to) / BlockSide));
    const int clampedFirst = std::clamp(first, 0, count - 1);
    return {clampedFirst, std::clamp(end, clampedFirst + 1, count)};
}

}

std::optional<Image> Image::decode(const std::string& file)
{
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded)
        return std::nullopt;
    const Surface straight(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!straight)
        return std::nullopt;
    Image image(straight->w, straight->h);
    SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, straight->pixels, straight->pitch,
                         SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * static_cast<int>(sizeof(Pixel)));
    return image;
}

std::optional<Size> Image::measure(const std::string& file)
{
    if (const auto size = readPngSize(file))
        return size;
    const auto image = decode(file);
    return image ? std::optional(image->size()) : std::nullopt;
}

OpacityMap::OpacityMap(const Image& image)
    : _columns((image.width + BlockSide - 1) / BlockSide), _rows((image.height + BlockSide - 1) / BlockSide),
      _holes(static_cast<std::size_t>(_columns + 1) * (_rows + 1))
{
    for (int row = 0; row < _rows; ++row)
    {
        int inRow = 0;
        for (int column = 0; column < _columns; ++column)
        {
            inRow += isBlockOpaque(image, column, row) ? 0 : 1;
            holesBefore(column + 1, row + 1) = holesBefore(column + 1, row) + inRow;
        }
    }
}

bool OpacityMap::isOpaque(const Rect& region) const
{
    if (_columns == 0 || _rows == 0)
        return false;
    const auto [left, right] = blocksOf(region.left(), region.right(), _columns);
    const auto [first, end] = blocksOf(region.bottom(), region.top(), _rows);
    return holesBefore(right, end) - holesBefore(left, end) == holesBefore(right, first) - holesBefore(left, first);
}

}
