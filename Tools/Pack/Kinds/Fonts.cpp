/*
 * Plans one copying job for each listed font.
 */
#include "Tools/Pack/Kinds.h"

// The fonts are copied from their Debian packages into Fonts/.
namespace Pack
{
namespace
{

constexpr char SystemFonts[] = "/usr/share/fonts/truetype";

constexpr const char* Fonts[] = {
    "lato/Lato-Regular.ttf",      "lato/Lato-Bold.ttf",          "lato/Lato-Black.ttf",  "lato/Lato-BoldItalic.ttf",
    "vollkorn/Vollkorn-Bold.ttf", "vollkorn/Vollkorn-Black.ttf", "wqy/wqy-microhei.ttc",
};

}

void AddFontJobs(cPlan& plan)
{
    for (const char* font : Fonts)
    {
        // The package's folder is dropped on the way: lato/Lato-Bold.ttf becomes
        // Fonts/Lato-Bold.ttf. The job holds its own copy of the path, which ends with this turn
        // of the loop.
        const Path source = Path(SystemFonts) / font;
        const auto copy = [source](const cOutputs& outputs) {
            outputs.Write("Fonts" / source.filename(), ReadFile(source));
        };
        plan.Add({font, {source}, copy});
    }
}

}
