#pragma once

#include "Engine/Core/Geometry.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine
{

/// A line of a layout file.
struct SourceLine
{
    std::string file;
    int line = 0;
};

/// A fault in a layout; its message begins with the file and the line.
class LayoutError : public std::runtime_error
{
public:
    LayoutError(const SourceLine& where, const std::string& problem);
};

/// An XML element whose attributes are still text.
struct Markup
{
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<Markup> children;
    SourceLine where;
    /// How far the repetitions around it have moved it.
    Point shift;

    /// Empty when it is absent.
    std::string attribute(const std::string& key) const;
    std::string requiredAttribute(const std::string& key) const;
    /// Throws for an attribute that is not in the list.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
};

/// The file's root element. Throws LayoutError.
Markup readMarkup(const std::string& file);

}
