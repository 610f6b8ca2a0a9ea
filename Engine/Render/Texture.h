#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine
{

struct Image;
class OpacityMap;

/// An image. Its size is known at once; it is decoded and handed to GL only when it is first drawn.
class Texture : public Object
{
public:
    /// Cached by path. Null, with an error logged, when the file is missing or is no image.
    static Texture* load(std::string_view path);
    /// Forgets the cached textures that nothing else holds.
    static void purgeUnused();

    Texture(std::string file, Size size);
    explicit Texture(Image image);
    ~Texture() override;

    Size size() const { return _size; }
    /// The full path; empty for a texture that was made in memory.
    const std::string& file() const { return _file; }
    /// Whether nothing shows through the region, given in pixels from the top-left corner.
    bool isOpaque(const Rect& region);
    /// Makes it the current texture of the GL context.
    void bind();
    /// Whether its file can be decoded; one that cannot shows as one clear pixel. Decodes it, if it has not been.
    bool canDecode();

private:
    void decode();

    std::string _file;
    Size _size;
    /// Held from decoding until GL has the pixels.
    std::unique_ptr<Image> _image;
    std::unique_ptr<OpacityMap> _opacity;
    unsigned _glName = 0;
    bool _isDamaged = false;
};

}
