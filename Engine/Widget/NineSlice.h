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
/// Its colour and opacity tint every piece alike.
class NineSlice : public Node
{
public:
    /// Null when the file is missing. See initialize().
    static NineSlice* load(std::string_view path, const Rect& source = {}, const Rect& capRect = {});

    explicit NineSlice(Texture* texture = nullptr);
    ~NineSlice() override;

    /// Shows the file's picture, or the source part of it, cut around the cap rectangle; false when the file is
    /// missing. Both rectangles are given from the top-left corner, the source in the file and the cap rectangle in
    /// the source. An empty source is the whole picture, an empty cap rectangle its middle third.
    bool initialize(std::string_view path, const Rect& source = {}, const Rect& capRect = {});
    /// Takes the picture's size and cuts it into thirds.
    void setTexture(Texture* texture, const Rect& source = {});
    Size imageSize() const;
    /// A new slice of the same picture, cut around another rectangle, at the picture's size.
    virtual NineSlice* resizableCopy(const Rect& capRect) const;

    /// The size that its owner asked for, which a button that it backs may stretch. At first the picture's size.
    Size preferredSize() const { return _preferredSize; }
    void setPreferredSize(Size size);

    /// Where the picture is cut, in pixels from its edges.
    Insets insets() const { return _insets; }
    void setInsets(Insets insets) { _insets = insets; }
    void setInsetLeft(float inset) { _insets.left = inset; }
    void setInsetTop(float inset) { _insets.top = inset; }
    void setInsetRight(float inset) { _insets.right = inset; }
    void setInsetBottom(float inset) { _insets.bottom = inset; }
    /// The middle piece, from the picture's top-left corner.
    Rect capRect() const;
    void setCapRect(const Rect& middle);
    void setBlend(Blend blend) { _blend = blend; }

    /// How wide the borders are drawn: as they are cut, or narrower where the node is too small for them.
    virtual Insets drawnInsets() const;

protected:
    /// Null when the file is missing.
    template <class Slice>
    static Slice* loadAs(std::string_view path, const Rect& source, const Rect& capRect)
    {
        auto* slice = make<Slice>();
        return slice->initialize(path, source, capRect) ? slice : nullptr;
    }
    template <class Slice>
    Slice* copyAs(const Rect& capRect) const
    {
        auto* copy = make<Slice>();
        copy->setTexture(_texture, _source);
        copy->setCapRect(capRect);
        copy->setBlend(_blend);
        return copy;
    }

    void draw(Canvas& canvas) override;

private:
    Ref<Texture> _texture;
    /// In the texture, from its top-left corner; empty for all of it.
    Rect _source;
    Size _preferredSize;
    Insets _insets;
    Blend _blend = Blend::Normal;
};

}
