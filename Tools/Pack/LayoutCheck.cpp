/*
 * Finds layouts that do not parse, or that name an image, a text, a layout file or a typeface that
 * is not there. The constructor first indexes the sources by the name the game loads them under
 * and gathers the English text keys. CheckAll then parses each source, with FindSource telling the
 * parser where a name lives, and CheckReferences walks the resulting tree. A fault travels as a
 * LayoutError, so the first one ends the work on its file while the other files go on.
 */
#include "Tools/Pack/LayoutCheck.h"

#include "Classes/Misc/Layout/Typefaces.h"
#include "Engine/Layout/Format/LayoutParser.h"
#include "Tools/Pack/Csv.h"
#include "Tools/Pack/Files.h"

#include <algorithm>

namespace Pack
{
namespace
{

/// Knows everything that a layout may refer to.
class cLayoutChecker
{
public:
    // The callback holds this object's address and reads _Sources, which is filled in the body
    // below, before the first parse.
    cLayoutChecker(const Path& contentFolder, const Path& resourceFolder)
        : _ImageFolder(resourceFolder / "HD"), _Parser([this](const std::string& name) { return FindSource(name); })
    {
        const Path folder = contentFolder / "Layouts";
        for (const Path& source : FindFiles(folder, ".xml"))
            _Sources[GetLayoutResourceName(source.lexically_relative(folder))] = source;
        for (const Path& table : FindFiles(contentFolder / "Text/en", ".csv"))
        {
            for (sRow& row : ReadCsv(table))
                _TextKeys.insert(row.cells["Key"]);
        }
    }

    std::set<std::string> CheckAll()
    {
        const std::string theme = GetLayoutResourceName("Theme.xml");
        std::set<std::string> faults;
        for (const auto& [name, source] : _Sources)
        {
            try
            {
                // The theme goes in by its resource name, "UI/CCB/Theme.ccbi", or as an empty name
                // when there is no such source.
                if (const auto document = _Parser.parse(name, _Sources.contains(theme) ? theme : std::string()))
                    CheckReferences(document->root);
            }
            catch (const engine::LayoutError& error)
            {
                faults.insert(error.what());
            }
        }
        return faults;
    }

private:
    // Gives the path of the source, not its text, and an empty string for an unknown name.
    std::string FindSource(const std::string& name) const
    {
        const auto source = _Sources.find(name);
        return source == _Sources.end() ? std::string() : source->second;
    }

    void CheckReferences(const engine::LayoutElement& element) const
    {
        for (const auto& [attribute, value] : element.attributes)
        {
            const auto* image = std::get_if<engine::ImagePath>(&value);
            if (image && !std::filesystem::exists(_ImageFolder / image->path))
                throw engine::LayoutError(element.where, "missing image \"" + image->path + "\"");
            const auto* text = std::get_if<engine::TextKey>(&value);
            if (text && !_TextKeys.contains(text->key))
                throw engine::LayoutError(element.where, "missing text \"" + text->key + "\"");
            const auto* file = std::get_if<engine::LayoutPath>(&value);
            if (file && !_Sources.contains(file->path))
                throw engine::LayoutError(element.where, "missing layout file \"" + file->path + "\"");
        }
        const auto* face = element.find<std::string>("font");
        if (face && std::ranges::find(TYPEFACES, *face) == std::end(TYPEFACES))
            throw engine::LayoutError(element.where, "a typeface that the game does not check: \"" + *face + "\"");
        // A throw from a child unwinds the whole recursion, so the elements after it are not
        // looked at.
        for (const engine::LayoutElement& child : element.children)
            CheckReferences(child);
    }

    Path _ImageFolder;
    std::map<std::string, std::string> _Sources;
    std::set<std::string> _TextKeys;
    engine::LayoutParser _Parser;
};

}

// "Menu/Main.xml" becomes "UI/CCB/Menu/Main.ccbi", while "pub/Logo.xml" becomes "pub/Logo.ccib":
// the last two letters of the endings are swapped.
Path GetLayoutResourceName(Path name)
{
    // The game asks for the files of this one folder by a path and an ending of their own.
    if (*name.begin() == "pub")
        return name.replace_extension(".ccib");
    return "UI/CCB" / name.replace_extension(".ccbi");
}

std::set<std::string> CheckLayouts(const Path& contentFolder, const Path& resourceFolder)
{
    return cLayoutChecker(contentFolder, resourceFolder).CheckAll();
}

}
