/*
 * Turns an XML list of tables into table names and SQL scripts, wholly within the constructor. The
 * text, given directly or loaded from a file, is checked for nesting depth, parsed in place and
 * read model by model. The result is all or nothing: a failure at any stage leaves the list empty,
 * and nothing else reports it.
 */
#include "Library/QVLib/Data/DataModelHeader.h"

#include "Engine/Core/XmlNesting.h"
#include "Library/QVLib/ByteArray.h"

#include <rapidxml/rapidxml.hpp>

namespace QVLib::QVData
{
namespace
{

using Element = rapidxml::xml_node<>;

constexpr char SchemaMarker[] = "###";

cBasicString LoadHeaderFile(const cBasicString& path, bool isBinary)
{
    cByteArray bytes;
    const eByteArrayFileMode mode = isBinary ? eByteArrayFileMode::Binary : eByteArrayFileMode::Text;
    // A failed load becomes empty text, which has no root element and so ends as an empty list.
    return bytes.LoadFile(path, mode, true) ? bytes.ToString() : "";
}

cBasicString ReadScript(const Element& element, const cBasicString& schema)
{
    // The element's own value would end at the first comment, and leave CDATA out.
    cBasicString script;
    for (const Element* text = element.first_node(); text; text = text->next_sibling())
    {
        script += text->value();
    }
    // With the schema main, ###.`class` becomes `main`.`class`, so the XML writes the marker
    // without quotes.
    return ReplaceSubString(script, SchemaMarker, "`" + schema + "`");
}

std::shared_ptr<const cDataModelHeader::sDataModelInfo> ReadModel(const Element& model, const cBasicString& schema)
{
    const Element* table = model.first_node("Table");
    const Element* versions = model.first_node("Versions");
    if (!table || !table->first_attribute("name") || !versions)
    {
        return nullptr;
    }

    auto info = std::make_shared<cDataModelHeader::sDataModelInfo>();
    info->tableName = table->first_attribute("name")->value();
    info->createScript = ReadScript(*table, schema);
    for (const Element* version = versions->first_node("Version"); version; version = version->next_sibling("Version"))
    {
        info->versionScripts.push_back(ReadScript(*version, schema));
    }
    return info;
}

}

cDataModelHeader::cDataModelHeader(const cBasicString& source, bool isFilePath, const cBasicString& schema,
                                   bool isBinary)
{
    if (!schema.empty())
    {
        _Models = ParseHeader(isFilePath ? LoadHeaderFile(source, isBinary) : source, schema);
    }
}

cDataModelHeader::Models cDataModelHeader::ParseHeader(cBasicString xml, const cBasicString& schema)
{
    // rapidxml descends into nested elements by recursion, so the depth is checked before parsing,
    // while deep input can still be turned away without exhausting the stack.
    if (engine::isNestedTooDeeply(xml))
    {
        return {};
    }

    rapidxml::xml_document<> document;
    try
    {
        // Parsing writes into the buffer, and the nodes point into it; the by-value parameter
        // provides a copy that outlives their use.
        document.parse<rapidxml::parse_default>(xml.data());
    }
    catch (const rapidxml::parse_error&)
    {
        return {};
    }

    const Element* root = document.first_node("Models");
    if (!root)
    {
        return {};
    }

    Models models;
    for (const Element* model = root->first_node("Model"); model; model = model->next_sibling("Model"))
    {
        const auto info = ReadModel(*model, schema);
        if (!info)
        {
            return {};
        }
        models.push_back(info);
    }
    return models;
}

}
