#pragma once

#include "Tools/Pack/ContentError.h"

#include <rapidxml/rapidxml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Pack
{

using XmlElement = rapidxml::xml_node<>;

/// A well-formed XML source, which can name the line of each of its elements.
class cXmlFile
{
public:
    explicit cXmlFile(Path path);

    const Path& GetPath() const { return _Path; }
    const std::string& GetText() const { return _Text; }
    const XmlElement& GetRoot() const { return *_Document.first_node(); }

    /// Where the element's "<" stands in the text.
    std::size_t GetOffset(const XmlElement& element) const;
    cContentError MakeError(const XmlElement& element, const std::string& reason) const;

private:
    int GetLine(std::size_t offset) const;

    Path _Path;
    std::string _Text;
    std::string _ParsedText;
    rapidxml::xml_document<> _Document;
};

/// The child elements with the name, or all of them.
std::vector<const XmlElement*> GetChildren(const XmlElement& parent, const char* name = nullptr);

/// Empty when the attribute is absent.
std::string GetAttribute(const XmlElement& element, const char* name);

}
