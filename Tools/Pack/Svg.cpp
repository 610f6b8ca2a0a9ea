/*
 * Renders drawings with the program rsvg-convert, for each resource set or once for both. Each run
 * gets a stylesheet of its own from the scratch folder, so the stylesheets do not end up among the
 * resources.
 */
#include "Tools/Pack/Svg.h"

namespace Pack
{
namespace
{

void Render(const Path& svg, const Path& stylesheet, const char* zoom, const Path& picture, const Path& source)
{
    RunProgram(source, {"rsvg-convert", "--stylesheet", stylesheet, "--zoom", zoom, "--output", picture, svg});
}

/// The palette, and the rule that hides what is drawn for the other set.
Path WriteStylesheet(const Path& palette, const sResourceSet& set, const cOutputs& outputs)
{
    const Path stylesheet = outputs.ScratchPathOf(std::string(set.folder) + ".css");
    // For HD the added rule is ".sd-only { display: none; }". It follows the palette because the
    // later of two equally specific CSS rules wins.
    WriteFile(stylesheet, ReadFile(palette) + "\n." + set.other + "-only { display: none; }\n");
    return stylesheet;
}

}

Path GetPalette(const cPlan& plan)
{
    return plan.Source("Art/palette.css");
}

void RenderSvg(const Path& svg, const Path& palette, const Path& name, const Path& source, const cOutputs& outputs)
{
    for (const sResourceSet& set : ResourceSets)
    {
        // A drawing 200 pixels wide comes out 200 wide in HD and 100 in SD.
        Render(svg, WriteStylesheet(palette, set, outputs), set.zoom, outputs.PathOf(set.folder / name), source);
    }
}

void RenderSizeFreeSvg(const Path& svg, const Path& palette, const Path& name, const Path& source,
                       const cOutputs& outputs)
{
    // The first set is HD, so the shared picture leaves out what is marked "sd-only".
    Render(svg, WriteStylesheet(palette, ResourceSets[0], outputs), "1", outputs.PathOf(name), source);
}

}
