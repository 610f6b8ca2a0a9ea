/*
 * Derives what a button shows from its state, which is worked out afresh from the enabled, pressed
 * and selected flags. Changes of a flag, title or background end in showState, which picks the
 * visible face and the title; changes of size or margins end in layOutParts, which fits the parts
 * to the button. Touches set the pressed flag and run the handlers. The shrinking and fading are
 * put on in visit and taken off after drawing.
 */
#include "Engine/Widget/ControlButton.h"

#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Label.h"
#include "Engine/Widget/ClipLayer.h"
#include "Engine/Widget/NineSlice.h"

#include <algorithm>

namespace engine
{
namespace
{

constexpr int BackgroundZOrder = -1;
constexpr int TitleZOrder = 1;
/// How much a pressed button shrinks: by a share of its size, but a large one by no more than a few SD points.
constexpr float PressedShrinkShare = 0.06f;
constexpr float PressedShrinkLimit = 5;
constexpr float PressedBrightness = 0.8f;
constexpr float DisabledOpacity = 0.6f;
constexpr float FullOpacity = 255;

std::size_t indexOf(ControlState state)
{
    return static_cast<std::size_t>(state);
}

std::uint8_t dim(std::uint8_t value, float factor)
{
    return static_cast<std::uint8_t>(value * factor);
}

void shrinkAboutCentre(Node& node)
{
    const Size size = node.contentSize();
    // At a resource scale of 1, a 50 x 40 button has a limit of 5 / 50 = 0.1 and shrinks by the
    // full 0.06, while a 200 x 50 one has 5 / 200 = 0.025 and loses 5 points of width. The 1 keeps
    // an empty button from dividing by zero.
    const float limit = PressedShrinkLimit * director().resourceScale() / std::max({size.width, size.height, 1.0f});
    const float factor = 1 - std::min(PressedShrinkShare, limit);
    const Point centre = node.boundingBox().centre();
    node.setScaleX(node.scaleX() * factor);
    node.setScaleY(node.scaleY() * factor);
    // Scaling works about the anchor, which need not be the centre, so the centre may have moved;
    // this moves it back.
    node.setPosition(node.position() + centre - node.boundingBox().centre());
}

}

ControlButton::ControlButton(NineSlice* background) : _titleLabel(make<Label>())
{
    setIgnoresAnchor(false);
    setAnchor({0.5f, 0.5f});
    setFadesChildren(true);
    setTouchPriority(DefaultTouchPriority);
    setTouchEnabled(true);

    TextStyle style;
    style.shrinksToFit = true;
    _titleLabel->setStyle(style);
    addChild(_titleLabel, TitleZOrder);
    // The label must exist by now, since laying out the parts uses it.
    setContentSize(background ? background->contentSize() : Size());
    setBackground(background);
}

ControlButton::~ControlButton() = default;

ControlState ControlButton::state() const
{
    if (!_enabled)
        return ControlState::Disabled;
    if (_pressed)
        return ControlState::Highlighted;
    return _selected ? ControlState::Selected : ControlState::Normal;
}

void ControlButton::setEnabled(bool enabled)
{
    _enabled = enabled;
    showState();
}

void ControlButton::setSelected(bool selected)
{
    _selected = selected;
    showState();
}

const std::string& ControlButton::title(ControlState state) const
{
    static const std::string none;
    if (const auto& own = _titles[indexOf(state)])
        return *own;
    return state == ControlState::Normal ? none : title(ControlState::Normal);
}

void ControlButton::setTitle(std::string title, ControlState state)
{
    _titles[indexOf(state)] = std::move(title);
    showState();
}

void ControlButton::setTitle(std::string title)
{
    // With their own titles gone, the other states fall back to the normal one.
    _titles = {};
    setTitle(std::move(title), ControlState::Normal);
}

Label& ControlButton::titleLabel() const
{
    return *_titleLabel;
}

void ControlButton::setTitleMargins(float left, float right)
{
    _titleLeft = left;
    _titleRight = right;
    layOutParts();
}

NineSlice* ControlButton::background(ControlState state) const
{
    NineSlice* own = _backgrounds[indexOf(state)];
    return own ? own : _backgrounds[indexOf(ControlState::Normal)].get();
}

void ControlButton::setBackground(NineSlice* background, ControlState state)
{
    // One face may serve several states, so the old one leaves the button only when no slot holds
    // it any more. The Ref keeps it alive until that is settled.
    const Ref<NineSlice> replaced = std::exchange(_backgrounds[indexOf(state)], background);
    if (replaced && std::ranges::count(_backgrounds, replaced.get(), &Ref<NineSlice>::get) == 0)
        replaced->removeFromParent();
    if (background && background->parent() != this)
        addChild(background, BackgroundZOrder);
    layOutParts();
    showState();
}

void ControlButton::addHandler(ControlEvent event, ControlHandler handler)
{
    _handlers.emplace_back(event, std::move(handler));
}

void ControlButton::sendEvent(ControlEvent event)
{
    // A handler may remove the button or add handlers, so the button is held and a copy of the
    // list is run; a handler added meanwhile waits for the next event.
    const Ref<ControlButton> keepAlive = this;
    const auto handlers = _handlers;
    for (const auto& [wanted, handler] : handlers)
    {
        if (wanted == event)
            handler(*this, event);
    }
}

void ControlButton::setContentSize(Size size)
{
    Layer::setContentSize(size);
    layOutParts();
}

void ControlButton::onExit()
{
    // A button taken away in mid-press would otherwise still be highlighted when it comes back.
    setPressed(false);
    Layer::onExit();
}

// The looks of the states last only while the button is drawn, so that they never fight with actions or game code.
void ControlButton::visit(Canvas& canvas)
{
    const Point restingPosition = position();
    const Point restingScale{scaleX(), scaleY()};
    const std::uint8_t restingOpacity = opacity();
    const bool isPressed = state() == ControlState::Highlighted;
    if (isPressed)
        shrinkAboutCentre(*this);
    if (NineSlice* face = background(state()))
    {
        // Darkens a pressed button only if it shows the normal face. The colour is set at every
        // drawing, so it recovers by itself.
        const float brightness = isPressed && face == background() ? PressedBrightness : 1;
        face->setColor({dim(color().r, brightness), dim(color().g, brightness), dim(color().b, brightness)});
    }
    // A face of its own for the disabled state is drawn as it is, so that the button looks the same on any ground;
    // only what lies on it fades. A button without one fades whole.
    NineSlice* disabledFace = _enabled ? nullptr : _backgrounds[indexOf(ControlState::Disabled)].get();
    if (disabledFace && isVisible() && restingOpacity > 0)
    {
        const Canvas::State outer = canvas.state();
        // Draws the face in the button's space at its resting opacity; it is then hidden so that
        // Layer::visit does not draw it again, faded. From a resting opacity of 255, the rest
        // fades to 255 * 0.6 = 153.
        canvas.setState({outer.toPixels * transformToParent(), outer.opacity * restingOpacity / FullOpacity});
        disabledFace->visit(canvas);
        canvas.setState(outer);
        disabledFace->setVisible(false);
    }
    if (!_enabled)
        setOpacity(dim(restingOpacity, DisabledOpacity));

    Layer::visit(canvas);

    if (disabledFace)
        disabledFace->setVisible(true);
    setPosition(restingPosition);
    setScaleX(restingScale.x);
    setScaleY(restingScale.y);
    setOpacity(restingOpacity);
}

bool ControlButton::onTouchBegan(const Touch& touch)
{
    if (!_enabled || !isUnderPoint(*this, touch.location))
        return false;
    setPressed(true);
    sendEvent(ControlEvent::TouchDown);
    return true;
}

void ControlButton::onTouchMoved(const Touch& touch)
{
    setPressed(isUnderPoint(*this, touch.location));
}

void ControlButton::onTouchEnded(const Touch& touch)
{
    // The press ends before the handlers run, so they find the button released. A button disabled
    // during the touch sends nothing.
    setPressed(false);
    if (_enabled)
        sendEvent(isUnderPoint(*this, touch.location) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void ControlButton::onTouchCancelled(const Touch&)
{
    setPressed(false);
    sendEvent(ControlEvent::TouchCancel);
}

void ControlButton::registerForTouches()
{
    director().touchDispatcher().add(*this, touchPriority(), true);
}

void ControlButton::setPressed(bool pressed)
{
    _pressed = pressed;
    showState();
}

void ControlButton::showState()
{
    for (NineSlice* face : _backgrounds)
    {
        // Compared by pointer, so a face shared by several states gets the same answer for each of
        // its slots.
        if (face)
            face->setVisible(face == background(state()));
    }
    _titleLabel->setText(title(state()));
    _titleLabel->setVisible(!_titleLabel->text().empty());
}

void ControlButton::layOutParts()
{
    const Size size = contentSize();
    for (NineSlice* face : _backgrounds)
    {
        if (!face)
            continue;
        face->setContentSize(size);
        face->setPosition(size.centre());
    }

    TextStyle style = _titleLabel->style();
    // With a width of 200 and margins of 30 and 10, the box is 160 wide and centred at 30 + 80 =
    // 110. Margins wider than the button give a box of no width, not a negative one.
    style.box = {std::max(size.width - _titleLeft - _titleRight, 0.0f), size.height};
    _titleLabel->setStyle(style);
    _titleLabel->setPosition(Point{_titleLeft, 0} + style.box.centre());
}

}
