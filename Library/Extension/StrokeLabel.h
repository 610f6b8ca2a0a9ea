/*
 * Declares a label whose outline is kept in the inherited text style, and a loader that lets
 * layout files create and configure it. Getters and setters work on that one style, so an outline
 * changed through setStyle() shows in the getters as well.
 */
#pragma once

#include "Engine/Layout/LoaderLibrary.h"
#include "Engine/Scene/Label.h"

#include <memory>

/// A label with an outline.
class cStrokeLabel : public engine::Label
{
public:
    static cStrokeLabel* create(const std::string& text, const std::string& font, float fontSize, float strokeSize,
                                engine::Color strokeColor);
    static cStrokeLabel* create(const std::string& text, const std::string& font, float fontSize,
                                engine::Size dimensions, engine::HorizontalAlignment horizontal, float strokeSize,
                                engine::Color strokeColor);
    static cStrokeLabel* create(const std::string& text, const std::string& font, float fontSize,
                                engine::Size dimensions, engine::HorizontalAlignment horizontal,
                                engine::VerticalAlignment vertical, float strokeSize, engine::Color strokeColor);

    cStrokeLabel();

    /// 0 and white until a stroke is set.
    float getStrokeSize() const { return style().outlineWidth; }
    engine::Color getStrokeColor() const { return style().outlineColor; }
    void setStrokeSize(float size);
    void setStrokeColor(engine::Color color);
};

/// Gives a stroke label its layout's "StrokeWeight", in HD points, and "StrokeColor".
class cStrokeLabelLoader : public engine::NodeLoader
{
public:
    static void RegisterNodeLibrary(const std::shared_ptr<engine::LoaderLibrary>& library);

    engine::Node* createNode() const override;
    // True means that the property was applied. An unknown name, or a known one without a value of
    // the right kind, gives false and leaves the label as it was.
    bool setProperty(engine::Node& node, const engine::CustomProperty& property) const override;
};
