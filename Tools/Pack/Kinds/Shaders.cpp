/*
 * Plans jobs that hand the shaders over unchanged, under their own names.
 */
#include "Tools/Pack/Kinds.h"

// Shaders/X is copied to Shader/X.
namespace Pack
{

void AddShaderJobs(cPlan& plan)
{
    plan.AddForEachFile("Shaders", {}, [](const Path& source, const Path& name, const cOutputs& outputs) {
        outputs.Write("Shader" / name, ReadFile(source));
    });
}

}
