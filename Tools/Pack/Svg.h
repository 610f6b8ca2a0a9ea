#pragma once

#include "Tools/Pack/Plan.h"

namespace Pack
{

/// A folder of pictures, and their size beside the one that they are drawn at.
struct sResourceSet
{
    const char* folder;
    const char* zoom;
};

inline constexpr sResourceSet ResourceSets[] = {{"HD", "1"}, {"SD", "0.5"}};

/// The stylesheet that applies to every picture, and so an input of each.
Path GetPalette(const cPlan& plan);

/// Renders an SVG file as HD/NAME and, at half the size, as SD/NAME. A failure is blamed on the source.
void RenderSvg(const Path& svg, const Path& palette, const Path& name, const Path& source, const cOutputs& outputs);

/// Renders it once, at its own size, for both resource sets.
void RenderSizeFreeSvg(const Path& svg, const Path& palette, const Path& name, const Path& source,
                       const cOutputs& outputs);

}
