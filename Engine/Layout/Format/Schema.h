#pragma once

#include "Engine/Layout/Format/LayoutDocument.h"

namespace engine
{

/// Checks expanded markup and types its attributes, lengthening the timelines to their tracks. Throws LayoutError.
LayoutElement checkElement(const Markup& markup, const Palette& palette, std::vector<LayoutTimeline>& timelines);

}
