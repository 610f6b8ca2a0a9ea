#pragma once

#include "Engine/Layout/Format/LayoutDocument.h"

namespace engine
{

/// These read <timeline> and <animate>. Both throw LayoutError.
LayoutTimeline parseTimeline(const Markup& markup);
LayoutTrack parseTrack(const Markup& markup, const Palette& palette);

}
