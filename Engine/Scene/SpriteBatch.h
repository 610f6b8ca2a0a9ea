#pragma once

#include "Engine/Render/Texture.h"
#include "Engine/Scene/Node.h"

namespace engine
{

/// Holds any number of sprites of one texture, which the renderer then draws in one go.
class SpriteBatch : public Node
{
public:
    explicit SpriteBatch(Texture* texture) : _texture(texture) {}

    Texture* texture() const { return _texture; }

private:
    Ref<Texture> _texture;
};

}
