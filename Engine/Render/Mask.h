#pragma once

#include <cstdint>
#include <vector>

namespace engine
{

/// How much of each pixel a shape covers, from 0 to 255, row by row from the top.
struct Mask
{
    Mask(int columns, int rows) : width(columns), height(rows), levels(static_cast<std::size_t>(columns) * rows) {}

    /// Adds another shape, whose top-left corner goes to the given place; what falls outside is lost.
    void stamp(const Mask& shape, int left, int top);
    /// The shape made thicker on every side.
    Mask grown(float radius) const;

    int width;
    int height;
    std::vector<std::uint8_t> levels;
};

}
