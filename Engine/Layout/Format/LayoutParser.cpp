/*
 * Loads a layout with its imports, gathers their colours, styles and pieces, and builds the
 * checked document. parse runs load, collectDefinitions and makeDocument in this order, because
 * expansion needs the complete definitions. Files and documents stay cached in the parser, and the
 * collected styles and pieces point into the cached files.
 */
#include "Engine/Layout/Format/LayoutParser.h"

#include "Engine/Layout/Format/Animation.h"
#include "Engine/Layout/Format/Expansion.h"
#include "Engine/Layout/Format/Schema.h"

#include <utility>

namespace engine
{
namespace
{

bool isDefinition(const Markup& markup)
{
    return markup.name == "import" || markup.name == "color" || markup.name == "style" || markup.name == "piece";
}

// The palette holds the colours collected so far. A repeated name replaces the earlier colour.
void defineColor(const Markup& markup, Palette& palette)
{
    markup.allowOnly({"name", "value"});
    const auto color = values::color(markup.requiredAttribute("value"), palette);
    if (!color)
        throw LayoutError(markup.where, "\"" + markup.attribute("value") + "\" is no colour");
    palette[markup.requiredAttribute("name")] = *color;
}

void definePiece(const Markup& markup, Definitions& definitions)
{
    const std::string name = markup.requiredAttribute("name");
    if (markup.children.size() != 1)
        throw LayoutError(markup.where, "a piece has exactly one root node");
    // A later colour or style replaces an earlier one, but a second piece of the same name is
    // refused, even between a theme and a file.
    if (!definitions.pieces.emplace(name, &markup).second)
        throw LayoutError(markup.where, "there is a piece <" + name + "> already");
}

std::shared_ptr<const LayoutDocument> makeDocument(const Markup& file, const Definitions& definitions)
{
    auto document = std::make_shared<LayoutDocument>();
    // Set by the first child that is neither a timeline nor a definition; if it is set already,
    // that child is a second root.
    const Markup* root = nullptr;
    for (const Markup& child : file.children)
    {
        if (child.name == "timeline")
            document->timelines.push_back(parseTimeline(child));
        else if (!isDefinition(child) && std::exchange(root, &child))
            throw LayoutError(child.where, "a layout has exactly one root node");
    }
    if (!root)
        return nullptr;
    // Runs after the loop, so a timeline may stand behind the root that uses it. checkElement also
    // lengthens the timelines.
    document->root = checkElement(expandMarkup(*root, definitions), definitions.colors, document->timelines);
    // Tested after expansion, since a piece may turn out to be a nested file.
    if (document->root.kind == ElementKind::Nest)
        throw LayoutError(root->where, "the root cannot be a nested file");
    return document;
}

}

std::shared_ptr<const LayoutDocument> LayoutParser::parse(const std::string& path, const std::string& theme)
{
    const Markup& file = load(path, {path, 0});
    // A null document is cached too, so the entry is tested and not its pointer.
    if (const auto known = _documents.find({&file, theme}); known != _documents.end())
        return known->second;

    Definitions definitions;
    std::set<const Markup*> seen;
    // The theme goes first, so that the file's colours and styles replace its own. Sharing the set
    // keeps a theme that the file also imports from being collected twice, which would throw over
    // its pieces.
    if (!theme.empty())
        collectDefinitions(load(theme, file.where), definitions, seen);
    collectDefinitions(file, definitions, seen);
    // The right side is evaluated first, so a document that throws leaves no entry.
    return _documents[{&file, theme}] = makeDocument(file, definitions);
}

const Markup& LayoutParser::load(const std::string& path, const SourceLine& wantedAt)
{
    const std::string file = _locate(path);
    if (file.empty())
        throw LayoutError(wantedAt, "missing layout file \"" + path + "\"");
    // Keyed by the file on disk, so two paths to one file share its markup.
    if (const auto known = _files.find(file); known != _files.end())
        return known->second;

    Markup markup = readMarkup(file);
    if (markup.name != "layout")
        throw LayoutError(markup.where, "the outermost element must be <layout>");
    markup.allowOnly({});
    // A map does not move its entries when others are added, so the references and addresses
    // handed out stay valid.
    return _files[file] = std::move(markup);
}

void LayoutParser::collectDefinitions(const Markup& file, Definitions& definitions, std::set<const Markup*>& seen)
{
    // Marked before its imports are followed, which ends a circle of imports.
    if (!seen.insert(&file).second)
        return;
    for (const Markup& child : file.children)
    {
        if (child.name == "import")
            collectDefinitions(load(child.requiredAttribute("file"), child.where), definitions, seen);
        else if (child.name == "color")
            defineColor(child, definitions.colors);
        else if (child.name == "style")
            definitions.styles[child.requiredAttribute("name")] = &child;
        else if (child.name == "piece")
            definePiece(child, definitions);
    }
}

}
