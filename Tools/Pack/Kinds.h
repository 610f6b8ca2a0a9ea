#pragma once

#include "Tools/Pack/Plan.h"

namespace Pack
{

void AddArtJobs(cPlan& plan);
void AddDatabaseJobs(cPlan& plan);
void AddFigureJobs(cPlan& plan);
void AddFontJobs(cPlan& plan);
void AddLayoutJobs(cPlan& plan);
void AddMapJobs(cPlan& plan);
void AddScriptJobs(cPlan& plan);
void AddShaderJobs(cPlan& plan);
void AddSoundJobs(cPlan& plan);
void AddTextJobs(cPlan& plan);

/// A kind of content. Its code is Kinds/NAME.cpp, and whatever else there begins with its name.
struct sKind
{
    const char* name;
    void (*addJobs)(cPlan&);
};

// clang-format off
inline constexpr sKind Kinds[] = {
    {"Art", AddArtJobs},
    {"Databases", AddDatabaseJobs},
    {"Figures", AddFigureJobs},
    {"Fonts", AddFontJobs},
    {"Layouts", AddLayoutJobs},
    {"Maps", AddMapJobs},
    {"Scripts", AddScriptJobs},
    {"Shaders", AddShaderJobs},
    {"Sounds", AddSoundJobs},
    {"Texts", AddTextJobs},
};
// clang-format on

}
