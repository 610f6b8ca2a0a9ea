#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

/// An invisible layer that keeps touches from everything behind it; its layout file does all the work.
class cBlockingLayer : public cLayoutScreen<cBlockingLayer>
{
public:
    static constexpr auto CLASS_NAME = "cBlockingLayer";
};

using cBlockingLayerLoader = cLayoutLoader<cBlockingLayer>;
