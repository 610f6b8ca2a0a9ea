#pragma once

#include "Engine/Render/Paint.h"
#include "Engine/Scene/Node.h"

#include <string_view>

namespace engine
{

class Shader;
class Texture;

/// A picture, placed by its centre; one pixel is one point. Without a texture it only holds children.
class Sprite : public Node
{
public:
    /// Null when the file is missing.
    static Sprite* load(std::string_view path);

    explicit Sprite(Texture* texture = nullptr);
    ~Sprite() override;

    Texture* texture() const;
    /// Shows the whole texture and takes its size.
    void setTexture(Texture* texture);
    /// Shows a region, given in pixels from the texture's top-left corner, and takes its size.
    void setTextureRegion(const Rect& region);
    /// Mirrors the picture but not the children.
    void setFlipped(bool horizontally, bool vertically);
    Blend blend() const { return _blend; }
    void setBlend(Blend blend) { _blend = blend; }
    void setShader(Shader* shader);

protected:
    void draw(Canvas& canvas) override;
    /// Called just before the picture is drawn, to set the shader's uniforms.
    virtual void willDraw(Paint& paint);

private:
    Ref<Texture> _texture;
    Ref<Shader> _shader;
    Rect _region;
    Blend _blend = Blend::Normal;
    bool _flippedHorizontally = false;
    bool _flippedVertically = false;
};

}
