/*
 * Plans the jobs that render SVG sources to PNG. The mark on a file's root decides between one job
 * for the whole picture and one for each icon of a sheet; an icon's job first writes a picture of
 * its own to a scratch file and renders that. Icon ids are checked while planning, but an icon's
 * size only when its job runs. The palette is an input of every job here, beside the source.
 */
#include "Tools/Pack/Kinds.h"

#include "Tools/Pack/Svg.h"
#include "Tools/Pack/XmlFile.h"

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

// Art/X.svg becomes X.png. A sheet, whose root is marked data-sheet, gives ID.png for each <symbol> in its root.
namespace Pack
{
namespace
{

constexpr char SheetMark[] = "data-sheet";
/// Marks an icon that keeps its size in SD.
constexpr char SizeFreeMark[] = "data-size-free";

/// The size attributes of an icon: its own, or else those of its view box.
std::string GetSizeAttributes(const cXmlFile& sheet, const XmlElement& symbol)
{
    std::string width = GetAttribute(symbol, "width");
    std::string height = GetAttribute(symbol, "height");
    // Unless both are given, both come from the view box: a width of 10 alone with the viewBox
    // "0,0,24,16" gives 24 by 16. They stay strings, so the numbers are passed on as written.
    if (width.empty() || height.empty())
    {
        std::string viewBox = GetAttribute(symbol, "viewBox");
        std::ranges::replace(viewBox, ',', ' ');
        std::string left;
        std::string top;
        if (!(std::istringstream(viewBox) >> left >> top >> width >> height))
        {
            throw sheet.MakeError(symbol, "an icon needs a viewBox, or a width and a height");
        }
    }
    return " width=\"" + width + "\" height=\"" + height + "\"";
}

/// The attributes of the sheet's root that its icons inherit.
std::string GetInheritedAttributes(const XmlElement& root)
{
    // Size and id describe the sheet, and the id would occur twice once the sheet is nested in the
    // picture. Others, such as namespace declarations, must be kept for the picture to be read
    // properly.
    const std::set<std::string_view> ownAttributes = {"width", "height", "viewBox", "id"};
    std::string attributes;
    for (const auto* attribute = root.first_attribute(); attribute; attribute = attribute->next_attribute())
    {
        if (!ownAttributes.contains(attribute->name()))
        {
            attributes += std::string(" ") + attribute->name() + "=\"" + attribute->value() + "\"";
        }
    }
    return attributes;
}

/// A picture that shows one icon, and holds the whole sheet unseen for what the icon refers to.
std::string MakeIconPicture(const cXmlFile& sheet, const XmlElement& symbol)
{
    const std::string size = GetSizeAttributes(sheet, symbol);
    std::string picture = "<svg" + GetInheritedAttributes(sheet.GetRoot()) + size + ">";
    // Starts at the root element, because an XML declaration in front of it may not stand inside
    // another element.
    picture += "<defs>" + sheet.GetText().substr(sheet.GetOffset(sheet.GetRoot())) + "</defs>";
    // A symbol is not drawn where it is defined; this reference draws it, at the full size of the
    // picture.
    picture += "<use href=\"#" + GetAttribute(symbol, "id") + "\"" + size + "/></svg>";
    return picture;
}

void AddSheetJobs(cPlan& plan, const Path& source, const Path& name)
{
    // Shared by the render functions, which outlive this call and hold pointers to symbols inside
    // the parsed sheet.
    const auto sheet = std::make_shared<const cXmlFile>(source);
    const Path palette = GetPalette(plan);
    std::set<std::string> ids;
    for (const XmlElement* symbol : GetChildren(sheet->GetRoot(), "symbol"))
    {
        const std::string id = GetAttribute(*symbol, "id");
        // A slash would lead into another folder, and a repeated id would write the same PNG
        // twice.
        if (id.empty() || id.find('/') != id.npos || !ids.insert(id).second)
        {
            throw sheet->MakeError(*symbol, "an icon needs an id of its own, which is its file name");
        }
        const auto render = [=](const cOutputs& outputs) {
            const Path picture = outputs.ScratchPathOf("icon.svg");
            WriteFile(picture, MakeIconPicture(*sheet, *symbol));
            const auto renderSvg = symbol->first_attribute(SizeFreeMark) ? RenderSizeFreeSvg : RenderSvg;
            // The icon lands beside its sheet: the symbol sword in ui/icons.svg becomes
            // ui/sword.png, from a job named ui/icons.svg#sword.
            renderSvg(picture, palette, name.parent_path() / (id + ".png"), source, outputs);
        };
        plan.Add({name.string() + "#" + id, {source, palette}, render});
    }
}

void AddPictureJob(cPlan& plan, const Path& source, const Path& name)
{
    const Path palette = GetPalette(plan);
    const auto render = [=](const cOutputs& outputs) {
        // replace_extension changes the path in place, and the captured name is const, so a copy
        // is changed.
        RenderSvg(source, palette, Path(name).replace_extension(".png"), source, outputs);
    };
    plan.Add({name, {source, palette}, render});
}

}

void AddArtJobs(cPlan& plan)
{
    const Path folder = plan.Source("Art");
    for (const Path& source : FindFiles(folder, ".svg"))
    {
        const Path name = source.lexically_relative(folder);
        if (cXmlFile(source).GetRoot().first_attribute(SheetMark))
        {
            AddSheetJobs(plan, source, name);
        }
        else
        {
            AddPictureJob(plan, source, name);
        }
    }
}

}
