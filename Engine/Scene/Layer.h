#pragma once

#include "Engine/Input/Touch.h"
#include "Engine/Scene/Node.h"

namespace engine
{

/// A node that can take touches while it is in the scene. It starts at window size and is placed by its corner.
class Layer : public Node, public TouchHandler
{
public:
    Layer();

    bool isTouchEnabled() const { return _touchEnabled; }
    void setTouchEnabled(bool enabled);
    int touchPriority() const { return _touchPriority; }
    void setTouchPriority(int priority);

    void onEnter() override;
    void onExit() override;

protected:
    /// Adds the layer to the touch dispatcher; by default at its priority, without swallowing.
    virtual void registerForTouches();

private:
    bool _touchEnabled = false;
    int _touchPriority = 0;
};

/// A layer filled with its colour at its opacity.
class ColorLayer : public Layer
{
public:
    explicit ColorLayer(Color color = Black);
    ColorLayer(Color color, Size size);

protected:
    void draw(Canvas& canvas) override;
};

}
