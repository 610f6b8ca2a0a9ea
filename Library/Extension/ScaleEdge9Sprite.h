#pragma once

#include "Engine/Widget/NineSlice.h"

/// A nine-slice turned inside out: its centre keeps a chosen scale, and its borders stretch to fill the content size.
class cScaleEdge9Sprite : public engine::NineSlice
{
public:
    /// Null when the file is missing. The rectangles are those of initialize().
    static cScaleEdge9Sprite* create(std::string_view path, const engine::Rect& source = {},
                                     const engine::Rect& capRect = {});

    using NineSlice::NineSlice;

    /// With the centre at scale 1.
    cScaleEdge9Sprite* resizableCopy(const engine::Rect& capRect) const override;

    void SetCenterScaleX(float scale) { _CenterScale.x = scale; }
    void SetCenterScaleY(float scale) { _CenterScale.y = scale; }
    /// The size of the image's middle region, unscaled.
    engine::Size GetCenterContentSize() const;

    engine::Insets drawnInsets() const override;

private:
    engine::Point _CenterScale{1, 1};
};
