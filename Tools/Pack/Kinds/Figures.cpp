/*
 * Plans one job for each cast file and one for each effect, then checks the CSV tables against the
 * folders that these jobs are to make. AddFigureJobs gathers the game paths in a set as it goes;
 * the set catches an effect whose name is taken, and CheckTables looks up the cells of the tables
 * in it. The jobs capture paths and elements by value, so they don't depend on the locals of the
 * functions that add them.
 */
#include "Tools/Pack/Kinds.h"

#include "Tools/Pack/Kinds/Figures/Effect.h"
#include "Tools/Pack/Kinds/Figures/Figure.h"
#include "Tools/Pack/Svg.h"

#include <set>

// Each file of Figures/Cast and each effect of Figures/Effects.xml becomes a folder Character/NAME/.
namespace Pack
{
namespace
{

constexpr char CharacterFolder[] = "Character/";

std::string MakeGamePath(const std::string& name)
{
    return CharacterFolder + name + "/";
}

std::vector<sRow> FindClasses(const Path& classTable, const std::string& figure)
{
    std::vector<sRow> classes = ReadCsv(classTable);
    // A row without this column gets an empty cell here, which can't equal a game path, so the row
    // is dropped.
    std::erase_if(classes, [&](sRow& row) { return row.cells["CharacterPath"] != MakeGamePath(figure); });
    return classes;
}

void AddCastJob(cPlan& plan, const Path& source)
{
    const Path folder = plan.Source("Figures");
    const Path classTable = plan.Source("Data/class.csv");
    const Path palette = GetPalette(plan);
    std::vector<Path> inputs = FindFiles(folder / "Styles", ".xml");
    // All styles count as inputs, because the figure's own choice of style is only read inside the
    // job.
    inputs.insert(inputs.end(),
                  {source, classTable, palette, folder / "Rig.xml", folder / "Shapes.xml", folder / "Motions.xml"});

    const auto write = [=](const cOutputs& outputs) {
        Figures::cFigure figure(folder, source);
        figure.WriteFolder(FindClasses(classTable, source.stem()), outputs);
        figure.WritePictures(palette, outputs);
    };
    plan.Add({source.stem(), inputs, write});
}

void AddEffectJob(cPlan& plan, const Figures::cElement& effect)
{
    const Path shapes = plan.Source("Figures/Shapes.xml");
    const Path effectShapes = plan.Source("Figures/EffectShapes.xml");
    const auto write = [=](const cOutputs& outputs) {
        WriteEffect(effect, {Figures::cElement(shapes), Figures::cElement(effectShapes)}, outputs);
    };
    plan.Add({effect.GetText("name"), {effect.GetFile(), shapes, effectShapes}, write});
}

/// A table that names a folder which is not there would leave a unit or a hit unseen.
void CheckTables(const cPlan& plan, const std::set<std::string>& gamePaths)
{
    for (const Path& table : FindFiles(plan.Source("Data"), ".csv"))
    {
        for (const sRow& row : ReadCsv(table))
        {
            for (const auto& [column, cell] : row.cells)
            {
                // The whole cell must match, with the slash at its end: for Cast/a.xml,
                // "Character/a/" passes and "Character/a" is an error.
                if (cell.starts_with(CharacterFolder) && !gamePaths.contains(cell))
                    throw row.MakeError("there is no figure or effect for " + cell);
            }
        }
    }
}

}

void AddFigureJobs(cPlan& plan)
{
    const Path effects = plan.Source("Figures/Effects.xml");
    if (!std::filesystem::exists(effects.parent_path()))
        return;

    std::set<std::string> gamePaths;
    for (const Path& source : FindFiles(plan.Source("Figures/Cast"), ".xml"))
    {
        gamePaths.insert(MakeGamePath(source.stem()));
        AddCastJob(plan, source);
    }
    for (const Figures::cElement& effect : Figures::cElement(effects).GetChildren("effect"))
    {
        // The insertion fails when a cast file or an earlier effect has the same path. The cast
        // goes first, so the error blames the effect.
        if (!effect.Has("name") || !gamePaths.insert(MakeGamePath(effect.GetText("name"))).second)
            throw effect.MakeError("an effect needs a name of its own");
        AddEffectJob(plan, effect);
    }
    // This has to wait until both loops have filled the set.
    CheckTables(plan, gamePaths);
}

}
