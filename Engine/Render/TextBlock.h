#pragma once

#include "Engine/Render/TextStyle.h"
#include "Engine/Render/Texture.h"

#include <vector>

namespace engine
{

class Canvas;
struct Mask;

/// A text set in a style. It is measured at once, and turned into pixels at the display's scale when it is drawn.
class TextBlock
{
public:
    TextBlock(std::string_view text, TextStyle style);

    /// The outline lies outside it.
    Size size() const;
    /// Draws from the origin of the canvas's space; the colour's alpha also fades the outline.
    void draw(Canvas& canvas, Color color);

private:
    bool typeset(std::string_view text);
    Mask drawLines(float scale, int padding) const;
    void rasterise(float scale, Color fill);

    /// Its size is the one that the text has shrunk to.
    TextStyle _style;
    std::vector<std::string> _lines;
    Size _textSize;

    Ref<Texture> _texture;
    Rect _textureRect;
    float _textureScale = 0;
    Color _textureFill;
};

}
