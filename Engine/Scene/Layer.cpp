/*
 * Ties a node's touch registration to its presence in the scene. The setters store their values
 * and act at once only in the scene; otherwise onEnter() registers the layer later.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Scene/Director.h"

namespace engine
{

Layer::Layer()
{
    setAnchor({0.5f, 0.5f});
    setIgnoresAnchor(true);
    Node::setContentSize(director().windowSize());
}

void Layer::setTouchEnabled(bool enabled)
{
    if (std::exchange(_touchEnabled, enabled) == enabled || !isInScene())
        return;
    // Goes through the virtual method, so that a subclass can choose its own priority and
    // swallowing.
    if (enabled)
        registerForTouches();
    else
        director().touchDispatcher().remove(*this);
}

void Layer::setTouchPriority(int priority)
{
    _touchPriority = priority;
    if (_touchEnabled && isInScene())
        registerForTouches();
}

void Layer::onEnter()
{
    if (_touchEnabled)
        registerForTouches();
    Node::onEnter();
}

void Layer::onExit()
{
    Node::onExit();
    // Asked after the base class has handled the exit, since only then is it known whether the
    // layer has left.
    if (!isInScene())
        director().touchDispatcher().remove(*this);
}

void Layer::registerForTouches()
{
    director().touchDispatcher().add(*this, _touchPriority, false);
}

ColorLayer::ColorLayer(Color color) : ColorLayer(color, director().windowSize()) {}

ColorLayer::ColorLayer(Color color, Size size)
{
    // The colour is split, its alpha becoming the node's opacity, and drawColor() supplies both
    // when drawing.
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    Node::setContentSize(size);
}

void ColorLayer::draw(Canvas& canvas)
{
    canvas.fillRect({{}, contentSize()}, drawColor());
}

}
