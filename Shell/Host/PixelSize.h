#pragma once

namespace shell
{

/// The size of a window or a picture.
struct PixelSize
{
    int width;
    int height;

    friend bool operator==(PixelSize, PixelSize) = default;
};

inline constexpr PixelSize defaultWindowSize{1136, 768};

}
