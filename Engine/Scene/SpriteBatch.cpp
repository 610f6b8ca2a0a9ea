/*
 * Loads a batch's texture by path, giving null without one.
 */
#include "Engine/Scene/SpriteBatch.h"

namespace engine
{

SpriteBatch* SpriteBatch::load(std::string_view path)
{
    Texture* texture = Texture::load(path);
    return texture ? make<SpriteBatch>(texture) : nullptr;
}

}
