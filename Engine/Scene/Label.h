#pragma once

#include "Engine/Render/TextStyle.h"
#include "Engine/Scene/Node.h"

#include <memory>

namespace engine
{

class TextBlock;
class Texture;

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
    void typeset();

    std::string _text;
    TextStyle _style;
    std::unique_ptr<TextBlock> _block;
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
