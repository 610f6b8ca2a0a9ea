#pragma once

#include "Tools/Pack/XmlFile.h"

#include <memory>

namespace Pack::Figures
{

/// An element of a source file, which keeps the file alive and can blame itself by file and line.
class cElement
{
public:
    /// The root of the file.
    explicit cElement(const Path& file);

    std::string GetName() const { return _Node->name(); }
    const Path& GetFile() const { return _File->GetPath(); }
    std::vector<cElement> GetChildren(const char* name = nullptr) const;
    std::vector<std::pair<std::string, std::string>> GetAttributes() const;

    bool Has(const char* attribute) const { return _Node->first_attribute(attribute) != nullptr; }
    std::string GetText(const char* attribute, const std::string& fallback = {}) const;
    float GetNumber(const char* attribute, float fallback = 0) const;
    /// A whole number from 0 to the limit, which must be given.
    int GetCount(const char* attribute, int limit) const;
    float ToNumber(const std::string& word) const;

    cContentError MakeError(const std::string& reason) const { return _File->MakeError(*_Node, reason); }

private:
    std::shared_ptr<const cXmlFile> _File;
    const XmlElement* _Node;
};

std::vector<std::string> Split(const std::string& text, char separator = ' ');
bool HasWord(const std::string& text, const std::string& word);

/// An attribute for an XML file that is being written, with the space before it.
std::string MakeAttribute(const std::string& name, const std::string& value);
/// With at most that many decimals, and no zeros at the end.
std::string FormatNumber(float value, int decimals = 3);

}
