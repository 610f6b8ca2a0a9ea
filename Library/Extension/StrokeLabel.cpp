/*
 * Builds outlined labels and lets layout files set their outline. The outline is part of the
 * label's inherited text style, so the factories fill in a whole style at once, while the setters
 * copy the style, change one field and set it again. The loader creates a default label and hands
 * recognised layout properties to those same setters.
 */
#include "Library/Extension/StrokeLabel.h"

#include "Engine/Layout/LayoutReader.h"

cStrokeLabel* cStrokeLabel::create(const std::string& text, const std::string& font, float fontSize, float strokeSize,
                                   engine::Color strokeColor)
{
    // The empty size goes on as the text box, and the next overload adds top alignment, so all
    // three factories end in the last one.
    return create(text, font, fontSize, {}, engine::HorizontalAlignment::Centre, strokeSize, strokeColor);
}

cStrokeLabel* cStrokeLabel::create(const std::string& text, const std::string& font, float fontSize,
                                   engine::Size dimensions, engine::HorizontalAlignment horizontal, float strokeSize,
                                   engine::Color strokeColor)
{
    return create(text, font, fontSize, dimensions, horizontal, engine::VerticalAlignment::Top, strokeSize,
                  strokeColor);
}

cStrokeLabel* cStrokeLabel::create(const std::string& text, const std::string& font, float fontSize,
                                   engine::Size dimensions, engine::HorizontalAlignment horizontal,
                                   engine::VerticalAlignment vertical, float strokeSize, engine::Color strokeColor)
{
    auto* label = engine::make<cStrokeLabel>();
    // Replaces the style that the constructor left, including its white outline.
    label->setStyle({.font = font,
                     .size = fontSize,
                     .box = dimensions,
                     .horizontal = horizontal,
                     .vertical = vertical,
                     .outlineWidth = strokeSize,
                     .outlineColor = strokeColor});
    label->setText(text);
    return label;
}

cStrokeLabel::cStrokeLabel()
{
    setStrokeColor(engine::White);
}

void cStrokeLabel::setStrokeSize(float size)
{
    // Starting from the current style keeps the font, box, alignment and outline colour, which a
    // fresh TextStyle would reset.
    engine::TextStyle stroked = style();
    stroked.outlineWidth = size;
    setStyle(stroked);
}

void cStrokeLabel::setStrokeColor(engine::Color color)
{
    engine::TextStyle stroked = style();
    stroked.outlineColor = color;
    setStyle(stroked);
}

void cStrokeLabelLoader::RegisterNodeLibrary(const std::shared_ptr<engine::LoaderLibrary>& library)
{
    library->add("cStrokeLabel", std::make_unique<cStrokeLabelLoader>());
}

engine::Node* cStrokeLabelLoader::createNode() const
{
    return engine::make<cStrokeLabel>();
}

bool cStrokeLabelLoader::setProperty(engine::Node& node, const engine::CustomProperty& property) const
{
    // The cast is unchecked, so the node must be a cStrokeLabel, as createNode() makes it.
    auto& label = static_cast<cStrokeLabel&>(node);
    // The value must be of the right kind too: "StrokeWeight" without a number ends in false. With
    // a layout unit of 2, a weight of 3 gives an outline of 6.
    if (property.name == "StrokeWeight" && property.number)
        label.setStrokeSize(*property.number * engine::layoutUnit());
    else if (property.name == "StrokeColor" && property.color)
        label.setStrokeColor(*property.color);
    else
        return false;
    return true;
}
