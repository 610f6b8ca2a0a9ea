#pragma once

#include "Tools/Pack/Plan.h"

namespace Pack
{

/// A folder of pictures, and their size beside the one that they are drawn at. An element of the class "hd-only" or
/// "sd-only" is drawn only in that set.
struct sResourceSet
{
    const char* folder;
    const char* zoom;
    const char* other;
};

inline constexpr sResourceSet ResourceSets[] = {{"HD", "1", "sd"}, {"SD", "0.5", "hd"}};

/// The stylesheet that applies to every picture, and so an input of each.
Path GetPalette(const cPlan& plan);

/// Renders an SVG file as HD/NAME and, at half the size, as SD/NAME. A failure is blamed on the source.
void RenderSvg(const Path& svg, const Path& palette, const Path& name, const Path& source, const cOutputs& outputs);

/// Renders it once, at its own size, for both resource sets.
void RenderSizeFreeSvg(const Path& svg, const Path& palette, const Path& name, const Path& source,
                       const cOutputs& outputs);

}
