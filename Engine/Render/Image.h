#pragma once

#include "Engine/Core/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// A premultiplied colour, in the byte order of the usual frame buffer.
struct Pixel
{
    std::uint8_t b;
    std::uint8_t g;
    std::uint8_t r;
    std::uint8_t a;
};

/// Pixels in memory, row by row from the top.
struct Image
{
    /// Nothing when the file is no image. It takes a full path.
    static std::optional<Image> decode(const std::string& file);
    /// The same, but without decoding a PNG.
    static std::optional<Size> measure(const std::string& file);

    /// A transparent image.
    Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width;
    int height;
    std::vector<Pixel> pixels;
};

/// The name in the installation of a picture that is missing or cannot be read, such as "HD/UI/Menu/sky.png" for
/// "UI/Menu/sky.png" in the HD set; empty when it can, and logged when it cannot. A PNG is read whole, chunk by chunk
/// with their checksums, which costs a fraction of inflating its pixels; another kind of picture is decoded. Nothing
/// goes to GL, so any thread may ask, and each file is read once for as long as it stays as it was.
std::string findUnreadablePicture(std::string_view path);

/// Tells in constant time whether a region of an image is opaque, to the nearest block of a few pixels.
class OpacityMap
{
public:
    explicit OpacityMap(const Image& image);

    bool isOpaque(const Rect& region) const;

private:
    int& holesBefore(int column, int row) { return _holes[row * (_columns + 1) + column]; }
    int holesBefore(int column, int row) const { return _holes[row * (_columns + 1) + column]; }

    int _columns;
    int _rows;
    /// For each corner of the grid, how many blocks above and left of it are not opaque.
    std::vector<int> _holes;
};

}
