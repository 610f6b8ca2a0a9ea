#pragma once

#include "Tools/Pack/Plan.h"

namespace Pack
{

/// The stylesheet that applies to every picture, and so an input of each.
Path GetPalette(const cPlan& plan);

/// Renders an SVG file as HD/NAME and, at half the size, as SD/NAME. A failure is blamed on the source.
void RenderSvg(const Path& svg, const Path& palette, const Path& name, const Path& source, const cOutputs& outputs);

/// Renders it once, at its own size, for both resource sets.
void RenderSizeFreeSvg(const Path& svg, const Path& palette, const Path& name, const Path& source,
                       const cOutputs& outputs);

}
