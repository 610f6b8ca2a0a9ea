#pragma once

#include "Engine/Scene/Layer.h"

namespace engine
{

/// A layer whose subtree is neither drawn nor touched outside its rectangle.
class ClipLayer : public Layer
{
public:
    void visit(Canvas& canvas) override;

    /// In the layer's own space; its whole content size unless overridden.
    virtual Rect clipRect() const;
};

/// Whether a world point lies on a node that is shown, at a place that no ancestor clips away.
bool isUnderPoint(const Node& node, Point world);

}
