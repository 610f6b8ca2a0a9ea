/*
 * Nodes that show text, either set in a font or copied from a strip of cells. Both keep their
 * content size in step with the text: Label by building a new TextBlock at each change, DigitLabel
 * by counting cells.
 */
#include "Engine/Scene/Label.h"

#include "Engine/Render/Canvas.h"
#include "Engine/Render/TextBlock.h"
#include "Engine/Render/Texture.h"

namespace engine
{

Label::Label(std::string text, TextStyle style) : _text(std::move(text)), _style(std::move(style))
{
    setAnchor({0.5f, 0.5f});
    typeset();
}

Label::Label(std::string text, std::string font, float size)
    : Label(std::move(text), TextStyle{.font = std::move(font), .size = size, .box = {}})
{
}

// Defined here because the unique_ptr needs the complete TextBlock, which the header only
// declares.
Label::~Label() = default;

void Label::setText(std::string text)
{
    // An equal text keeps the block, and with it the texture already made.
    if (text == _text)
        return;
    _text = std::move(text);
    typeset();
}

void Label::setStyle(TextStyle style)
{
    if (style == _style)
        return;
    _style = std::move(style);
    typeset();
}

void Label::typeset()
{
    // The block shrinks its own copy of the style, so each new text starts again from the size
    // that was asked for.
    _block = std::make_unique<TextBlock>(_text, _style);
    setContentSize(_block->size());
}

void Label::draw(Canvas& canvas)
{
    _block->draw(canvas, drawColor());
}

DigitLabel* DigitLabel::load(std::string text, std::string_view strip, Size cell, char firstCharacter)
{
    Texture* texture = Texture::load(strip);
    if (!texture)
        return nullptr;
    auto* label = make<DigitLabel>(texture, cell, firstCharacter);
    label->setText(std::move(text));
    return label;
}

DigitLabel::DigitLabel(Texture* strip, Size cell, char firstCharacter)
    : _strip(strip), _cell(cell), _firstCharacter(firstCharacter)
{
}

DigitLabel::~DigitLabel() = default;

void DigitLabel::setText(std::string text)
{
    _text = std::move(text);
    // Counts bytes, including those without a cell.
    setContentSize({_cell.width * static_cast<float>(_text.size()), _cell.height});
}

void DigitLabel::draw(Canvas& canvas)
{
    if (!_strip)
        return;
    Point corner;
    for (const char character : _text)
    {
        // With '0' first and cells 20 wide, '3' covers 60 to 80. A character outside the strip is
        // skipped but still advances the corner, leaving a gap.
        const Rect region{{static_cast<float>(character - _firstCharacter) * _cell.width, 0}, _cell};
        if (region.left() >= 0 && region.right() <= _strip->size().width)
            canvas.drawQuad({corner, _cell}, region, {_strip, drawColor()});
        corner.x += _cell.width;
    }
}

}
