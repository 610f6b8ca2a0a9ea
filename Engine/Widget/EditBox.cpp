/*
 * Joins a button to a back end that does the editing: a touch on the button opens the keyboard,
 * and text, style and length limit are passed straight on. The constructor always leaves a back
 * end in place, so the other methods call it without a null check.
 */
#include "Engine/Widget/EditBox.h"

namespace engine
{

std::unique_ptr<EditBoxBackEnd> makePlatformEditBoxBackEnd(EditBox&)
{
    return nullptr;
}

EditBox::EditBox(Size size, NineSlice* background) : ControlButton(background)
{
    setContentSize(size);
    _backEnd = makePlatformEditBoxBackEnd(*this);
    // A back end that is absent or fails to start gives way to the empty one.
    if (!_backEnd || !_backEnd->initialize(size))
        _backEnd = std::make_unique<EmptyEditBoxBackEnd>();
    addHandler(ControlEvent::TouchUpInside,
               [](ControlButton& sender, ControlEvent) { static_cast<EditBox&>(sender).openKeyboard(); });
}

EditBox::~EditBox() = default;

std::string EditBox::text() const
{
    return _backEnd->text().value_or(std::string());
}

void EditBox::setText(std::string_view text)
{
    _backEnd->setText(text);
}

void EditBox::setPlaceholder(std::string_view placeholder)
{
    _backEnd->setPlaceholder(placeholder);
}

void EditBox::setStyle(const TextStyle& style, Color color)
{
    _backEnd->setStyle(style, color);
}

void EditBox::setMaxLength(int length)
{
    _backEnd->setMaxLength(length);
}

int EditBox::maxLength() const
{
    return _backEnd->maxLength();
}

bool EditBox::isEditing() const
{
    return _backEnd->isEditing();
}

void EditBox::openKeyboard()
{
    _backEnd->openKeyboard();
}

void EditBox::closeKeyboard()
{
    _backEnd->closeKeyboard();
}

void EditBox::onExit()
{
    // Editing must not outlast the box's stay in the scene.
    closeKeyboard();
    ControlButton::onExit();
}

void EditBox::visit(Canvas& canvas)
{
    const Point lowerLeft = toWorld({0, 0});
    const Point upperRight = toWorld({contentSize().width, contentSize().height});
    // Worked out from world corners at each visit, so that the back end follows when the box or an
    // ancestor moves.
    _backEnd->place({lowerLeft, {upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y}}, isShown());
    ControlButton::visit(canvas);
}

}
