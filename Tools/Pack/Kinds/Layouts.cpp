#include "Tools/Pack/Kinds.h"

#include "Tools/Pack/LayoutCheck.h"
#include "Tools/Pack/XmlFile.h"

// Layouts/Name.xml becomes UI/CCB/Name.ccbi, if it is well formed.
namespace Pack
{

void AddLayoutJobs(cPlan& plan)
{
    plan.AddForEachFile("Layouts", ".xml", [](const Path& source, const Path& name, const cOutputs& outputs) {
        outputs.Write(GetLayoutResourceName(name), cXmlFile(source).GetText());
    });
}

}
