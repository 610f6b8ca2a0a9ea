/*
 * Parses an XML source in place and traces elements back to their lines by pointer arithmetic. Two
 * copies of the text are kept, because rapidxml writes terminators into the one it parses, while
 * the other stays intact for counting newlines. An offset found in one holds in the other.
 */
#include "Tools/Pack/XmlFile.h"

#include "Tools/Pack/Files.h"

#include <algorithm>

namespace Pack
{

cXmlFile::cXmlFile(Path path) : _Path(std::move(path)), _Text(ReadFile(_Path)), _ParsedText(_Text)
{
    try
    {
        _Document.parse<rapidxml::parse_validate_closing_tags>(_ParsedText.data());
    }
    catch (const rapidxml::parse_error& error)
    {
        throw cContentError(_Path, GetLine(error.where<char>() - _ParsedText.data()), error.what());
    }
    // GetRoot() dereferences the first node unchecked, so a document without a root must be
    // refused here.
    if (GetChildren(_Document).size() != 1)
    {
        throw cContentError(_Path, 1, "expected exactly one root element");
    }
}

std::size_t cXmlFile::GetOffset(const XmlElement& element) const
{
    // The name points into the parsed copy, right behind the "<", hence the 1.
    return element.name() - _ParsedText.data() - 1;
}

cContentError cXmlFile::MakeError(const XmlElement& element, const std::string& reason) const
{
    return {_Path, GetLine(GetOffset(element)), reason};
}

int cXmlFile::GetLine(std::size_t offset) const
{
    return 1 + static_cast<int>(std::ranges::count(std::string_view(_Text).substr(0, offset), '\n'));
}

std::vector<const XmlElement*> GetChildren(const XmlElement& parent, const char* name)
{
    std::vector<const XmlElement*> children;
    for (const XmlElement* child = parent.first_node(name); child; child = child->next_sibling(name))
    {
        // Without a name filter the walk also meets text nodes.
        if (child->type() == rapidxml::node_element)
        {
            children.push_back(child);
        }
    }
    return children;
}

std::string GetAttribute(const XmlElement& element, const char* name)
{
    const auto* attribute = element.first_attribute(name);
    return attribute ? attribute->value() : "";
}

}
