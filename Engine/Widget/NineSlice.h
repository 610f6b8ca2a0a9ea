#pragma once

#include "Engine/Render/Paint.h"
#include "Engine/Scene/Node.h"

#include <string_view>

namespace engine
{

/// The widths of a rectangle's four borders.
struct Insets
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend bool operator==(const Insets&, const Insets&) = default;
};

/// A picture that fills its content size by stretching its middle and keeping its borders. It is placed by its centre.
class NineSlice : public Node
{
public:
    /// Null when the file is missing.
    static NineSlice* load(std::string_view path);

    explicit NineSlice(Texture* texture = nullptr);
    ~NineSlice() override;

    /// Takes the texture's size and cuts it into thirds.
    void setTexture(Texture* texture);
    Size imageSize() const;
    /// Where the image is cut, in pixels from its edges.
    Insets insets() const { return _insets; }
    void setInsets(Insets insets) { _insets = insets; }
    /// Cuts around a rectangle given from the image's top-left corner; an empty one is the middle third.
    void setCapRect(const Rect& middle);
    void setBlend(Blend blend) { _blend = blend; }

    /// How wide the borders are drawn: as they are cut, or narrower where the node is too small for them.
    virtual Insets drawnInsets() const;

protected:
    void draw(Canvas& canvas) override;

private:
    Ref<Texture> _texture;
    Insets _insets;
    Blend _blend = Blend::Normal;
};

}
