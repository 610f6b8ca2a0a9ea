#pragma once

#include <cstdint>

namespace engine
{

/// A colour with straight (not premultiplied) alpha.
struct Color
{
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(Color, Color) = default;
};

inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};

}
