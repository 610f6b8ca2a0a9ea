/*
 * Reads an XML file into a tree of Markup and gives each element its line for later messages. The
 * parser works in place on the reader's buffer, so the line ends are noted before parsing, and
 * convert copies names and values into strings that outlive the buffer. Syntax faults are turned
 * into LayoutError with the line where parsing stopped.
 */
#include "Engine/Layout/Format/Markup.h"

#include "Engine/Core/XmlNesting.h"

#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine
{
namespace
{

/// Parses one file's text, and remembers where its lines end because the parser overwrites parts of it.
class MarkupReader
{
public:
    MarkupReader(std::string file, std::string text) : _file(std::move(file)), _text(std::move(text))
    {
        // Stored as rising addresses, to be compared with the pointers that the parser hands back.
        for (auto end = _text.find('\n'); end != std::string::npos; end = _text.find('\n', end + 1))
            _lineEnds.push_back(_text.data() + end);
    }

    Markup read()
    {
        // Has to come first, because the parser and convert both recurse for each level.
        if (isNestedTooDeeply(_text))
            throw LayoutError({_file, 1}, "the elements are nested too deeply");
        rapidxml::xml_document<> document;
        try
        {
            // Writes terminators into the text, so a reader can parse only once.
            document.parse<rapidxml::parse_validate_closing_tags>(_text.data());
        }
        catch (const rapidxml::parse_error& error)
        {
            throw LayoutError(lineOf(error.where<char>()), error.what());
        }
        if (!document.first_node())
            throw LayoutError({_file, 1}, "the file is empty");
        return convert(*document.first_node());
    }

private:
    SourceLine lineOf(const char* place) const
    {
        const auto linesBefore = std::lower_bound(_lineEnds.begin(), _lineEnds.end(), place) - _lineEnds.begin();
        return {_file, static_cast<int>(linesBefore) + 1};
    }

    Markup convert(const rapidxml::xml_node<>& node) const
    {
        Markup markup;
        markup.name = node.name();
        markup.where = lineOf(node.name());
        for (auto* attribute = node.first_attribute(); attribute; attribute = attribute->next_attribute())
        {
            // The parser lets a repeated attribute through, so it is caught here.
            if (!markup.attributes.emplace(attribute->name(), attribute->value()).second)
                throw LayoutError(markup.where, std::string("\"") + attribute->name() + "\" is given twice");
        }
        for (auto* child = node.first_node(); child; child = child->next_sibling())
        {
            // With these parse flags, comments and blank space between elements give no nodes, but
            // text and CDATA do.
            if (child->type() != rapidxml::node_element)
                throw LayoutError(markup.where, "stray text inside <" + markup.name + ">");
            markup.children.push_back(convert(*child));
        }
        return markup;
    }

    std::string _file;
    std::string _text;
    // These point into _text, so the reader must stay in place and its text keep its size.
    std::vector<const char*> _lineEnds;
};

}

LayoutError::LayoutError(const SourceLine& where, const std::string& problem)
    : runtime_error(where.file + ":" + std::to_string(where.line) + ": " + problem)
{
}

std::string Markup::attribute(const std::string& key) const
{
    const auto found = attributes.find(key);
    return found == attributes.end() ? std::string() : found->second;
}

// An attribute that is present but empty fails as well.
std::string Markup::requiredAttribute(const std::string& key) const
{
    std::string value = attribute(key);
    if (value.empty())
        throw LayoutError(where, "<" + name + "> needs the attribute \"" + key + "\"");
    return value;
}

// An empty list forbids every attribute.
void Markup::allowOnly(std::initializer_list<std::string_view> keys) const
{
    for (const auto& [key, value] : attributes)
    {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            throw LayoutError(where, "<" + name + "> has no attribute \"" + key + "\"");
    }
}

Markup readMarkup(const std::string& file)
{
    // Binary mode keeps the bytes as they are; a carriage return before a line feed does not add a
    // line.
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw LayoutError({file, 0}, "the file cannot be read");
    return MarkupReader(file, std::string(std::istreambuf_iterator<char>(stream), {})).read();
}

}
