/*
 * Keeps images as shared textures that reach GL as late as possible. load() reads only the size
 * and caches by full path; the first bind(), isOpaque() or canDecode() decodes the file, and
 * bind() uploads the pixels and then frees them. Names of dead textures wait in the shared store
 * until the next upload, when a context is sure to be current.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Image.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>
#include <unordered_map>

namespace engine
{
namespace
{

struct Store
{
    /// By full path, so that a change of the search paths takes effect.
    std::unordered_map<std::string, Ref<Texture>> cache;
    /// A texture may die when there is no context, so its GL name is given back at the next upload.
    std::vector<GLuint> abandonedNames;
};

/// Gives the format that the pixels are then in.
GLenum adaptToContext(Image& image)
{
    // Pixels are held as BGRA. Without the extension red and blue are swapped in place, which is
    // harmless since the image is dropped after the upload.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888"))
        return GL_BGRA_EXT;
    for (Pixel& pixel : image.pixels)
        std::swap(pixel.r, pixel.b);
    return GL_RGBA;
}

GLuint upload(Image& image)
{
    const std::vector<GLuint> abandoned = std::exchange(immortal<Store>().abandonedNames, {});
    glDeleteTextures(static_cast<GLsizei>(abandoned.size()), abandoned.data());

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // No mipmaps are uploaded, so the default minifying filter would leave the texture incomplete.
    // GLES 2 also needs clamping for sides that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLenum format = adaptToContext(image);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), image.width, image.height, 0, format, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return name;
}

}

Texture* Texture::load(std::string_view path)
{
    const std::string file = files::find(path);
    auto& cache = immortal<Store>().cache;
    // An empty path is never stored, so a missing file gets past this and is logged at each call.
    if (const auto cached = cache.find(file); cached != cache.end())
        return cached->second;

    const std::optional<Size> size = file.empty() ? std::nullopt : Image::measure(file);
    if (!size)
    {
        logError((file.empty() ? "Missing image: " : "Not an image: ") + std::string(path));
        return nullptr;
    }
    return cache[file] = make<Texture>(file, *size);
}

void Texture::purgeUnused()
{
    // A count of one is the cache's own reference.
    std::erase_if(immortal<Store>().cache, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

Texture::Texture(std::string file, Size size) : _file(std::move(file)), _size(size) {}

// The size is read before the image is moved away, which holds because _size is declared before
// _image.
Texture::Texture(Image image) : _size(image.size()), _image(std::make_unique<Image>(std::move(image))) {}

Texture::~Texture()
{
    if (_glName != 0)
        immortal<Store>().abandonedNames.push_back(_glName);
}

bool Texture::isOpaque(const Rect& region)
{
    decode();
    // A texture made in memory has no opacity map, so it is never reported as opaque.
    return _opacity && _opacity->isOpaque(region);
}

void Texture::bind()
{
    decode();
    if (_glName == 0)
    {
        _glName = upload(*_image);
        _image.reset();
    }
    glBindTexture(GL_TEXTURE_2D, _glName);
}

bool Texture::canDecode()
{
    decode();
    return !_isDamaged;
}

void Texture::decode()
{
    // Once uploaded, the pixels are gone but the GL name stands for them, so a file is decoded,
    // and its damage logged, only once.
    if (_image || _glName != 0)
        return;
    std::optional<Image> image = Image::decode(_file);
    _isDamaged = !image;
    if (_isDamaged)
        logError("Damaged image: " + _file);
    _image = std::make_unique<Image>(std::move(image).value_or(Image(1, 1)));
    _opacity = std::make_unique<OpacityMap>(*_image);
}

}
