/*
 * Joins a text field and a touch handler in one class, so that the field can register itself for
 * touches.
 */
#pragma once

#include "Engine/Input/Touch.h"
#include "Engine/Widget/TextField.h"

#include <memory>

namespace engine
{
class ColorLayer;
}

/// A line of black input on white that opens the keyboard when it is tapped.
class cInputTextField : public engine::TextField, public engine::TouchHandler
{
public:
    static std::shared_ptr<cInputTextField> create(const std::string& placeholder, const std::string& font,
                                                   float fontSize);

    cInputTextField(const std::string& placeholder, const engine::TextStyle& style);

    // Overridden to keep the background as large as the field.
    void setContentSize(engine::Size size) override;
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    // Made in the constructor and not replaced afterwards.
    std::shared_ptr<engine::ColorLayer> _Background;
};
