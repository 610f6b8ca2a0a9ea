#pragma once

#include "Engine/Core/Color.h"
#include "Shell/Host/PixelSize.h"

#include <filesystem>
#include <vector>

namespace playtest
{

/// The pixels of a frame or of an image file, row by row from the top.
class Picture
{
public:
    /// Reads what was last drawn into the current GL context.
    static Picture fromFrame(shell::PixelSize size);
    static Picture load(const std::filesystem::path& file);

    shell::PixelSize size() const { return _size; }
    engine::Color at(int x, int y) const { return _pixels.at(y * _size.width + x); }
    /// Writes a PNG, making the folders above it.
    void save(const std::filesystem::path& file) const;

private:
    explicit Picture(shell::PixelSize size) : _size(size), _pixels(size.width * size.height) {}
    int pitch() const { return _size.width * sizeof(engine::Color); }

    shell::PixelSize _size;
    std::vector<engine::Color> _pixels;
};

}
