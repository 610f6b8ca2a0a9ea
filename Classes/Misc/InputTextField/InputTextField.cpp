/*
 * Lays a white layer behind a text field and opens the keyboard when a touch that began on the
 * field ends. It takes touches only between onEnter and onExit.
 */
#include "Classes/Misc/InputTextField/InputTextField.h"

#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Library/Extension/EngineObject.h"

namespace
{

constexpr int TOUCH_PRIORITY = -128;
constexpr int BEHIND_THE_TEXT = -1;

}

std::shared_ptr<cInputTextField> cInputTextField::create(const std::string& placeholder, const std::string& font,
                                                         float fontSize)
{
    return MakeEngineObject<cInputTextField>(placeholder, engine::TextStyle{.font = font, .size = fontSize, .box = {}});
}

// A virtual call made while the TextField base is constructed does not reach the override below,
// which needs _Background; the layer takes its first size from contentSize() instead.
cInputTextField::cInputTextField(const std::string& placeholder, const engine::TextStyle& style)
    : TextField(placeholder, style), _Background(MakeEngineObject<engine::ColorLayer>(engine::White, contentSize()))
{
    addChild(_Background.get(), BEHIND_THE_TEXT);
    setColor(engine::Black);
}

void cInputTextField::setContentSize(engine::Size size)
{
    TextField::setContentSize(size);
    _Background->setContentSize(size);
}

void cInputTextField::onEnter()
{
    TextField::onEnter();
    engine::director().touchDispatcher().add(*this, TOUCH_PRIORITY, true, this);
}

void cInputTextField::onExit()
{
    engine::director().touchDispatcher().remove(*this);
    TextField::onExit();
}

bool cInputTextField::onTouchBegan(const engine::Touch& touch)
{
    // The bounding box is in the parent's coordinates, so the parent converts the touch.
    return isShown() && boundingBox().contains(parent()->toLocal(touch.location));
}

void cInputTextField::onTouchEnded(const engine::Touch&)
{
    attachKeyboard();
}
