#pragma once

#include "Engine/Scene/Node.h"

namespace engine
{

class Texture;

enum class HorizontalAlignment
{
    Left,
    Centre,
    Right
};
enum class VerticalAlignment
{
    Top,
    Centre,
    Bottom
};

/// How a text is set.
struct TextStyle
{
    /// The name of a file in the Fonts folder, without its ending. An unknown font is the default one.
    std::string font;
    float size = 18;
    /// Lines wrap at the box's width. A side of zero follows the text.
    Size box;
    HorizontalAlignment horizontal = HorizontalAlignment::Centre;
    VerticalAlignment vertical = VerticalAlignment::Centre;
    /// Sets the text smaller when it would not fit its box.
    bool shrinksToFit = false;
    float outlineWidth = 0;
    Color outlineColor = Black;
};

/// A UTF-8 text in the node's colour, placed by its centre. Its content size always matches what it says.
class Label : public Node
{
public:
    explicit Label(std::string text = {}, TextStyle style = {});
    Label(std::string text, std::string font, float size);
    ~Label() override;

    const std::string& text() const { return _text; }
    void setText(std::string text);
    const TextStyle& style() const { return _style; }
    void setStyle(TextStyle style);

protected:
    void draw(Canvas& canvas) override;

private:
    std::string _text;
    TextStyle _style;
};

/// A text drawn from a strip of equal cells, placed by its corner. A character without a cell draws nothing.
class DigitLabel : public Node
{
public:
    /// Null when the strip is missing.
    static DigitLabel* load(std::string text, std::string_view strip, Size cell, char firstCharacter);

    DigitLabel(Texture* strip, Size cell, char firstCharacter);
    ~DigitLabel() override;

    const std::string& text() const { return _text; }
    void setText(std::string text);

protected:
    void draw(Canvas& canvas) override;

private:
    Ref<Texture> _strip;
    Size _cell;
    char _firstCharacter;
    std::string _text;
};

}
