/*
 * Draws a region of a texture as one quad. The region sets the content size, so a new texture or
 * region resizes the node, and Node::visit() calls draw() between the children behind and those in
 * front.
 */
#include "Engine/Scene/Sprite.h"

#include "Engine/Render/Canvas.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"

namespace engine
{

Sprite* Sprite::load(std::string_view path)
{
    Texture* texture = Texture::load(path);
    return texture ? make<Sprite>(texture) : nullptr;
}

Sprite::Sprite(Texture* texture)
{
    setAnchor({0.5f, 0.5f});
    setTexture(texture);
}

Sprite::~Sprite() = default;

Texture* Sprite::texture() const
{
    return _texture;
}

void Sprite::setTexture(Texture* texture)
{
    _texture = texture;
    setTextureRegion({{}, texture ? texture->size() : Size{}});
}

void Sprite::setTextureRegion(const Rect& region)
{
    _region = region;
    setContentSize(region.size);
}

void Sprite::setFlipped(bool horizontally, bool vertically)
{
    _flippedHorizontally = horizontally;
    _flippedVertically = vertically;
}

void Sprite::setShader(Shader* shader)
{
    _shader = shader;
}

void Sprite::draw(Canvas& canvas)
{
    if (!_texture)
        return;
    Paint paint{_texture, drawColor(), _blend, _shader};
    // Runs after the paint is filled in, so an override can still change it.
    willDraw(paint);
    // Only the region read from the texture is mirrored, so the quad and the children stay put.
    canvas.drawQuad({{}, contentSize()}, mirrored(_region, _flippedHorizontally, _flippedVertically), paint);
}

void Sprite::willDraw(Paint&) {}

}
