/*
 * Reads attributes and children of XML elements with checks, and holds small helpers for splitting
 * text and writing attributes. An element made from a path loads that file and stands at its root;
 * a child is a copy of its parent that shares the file and points to another node, so either may
 * outlive the other. A missing attribute gives the fallback, while a malformed number is an error.
 */
#include "Tools/Pack/Kinds/Figures/Element.h"

#include "Library/QVLib/String.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace Pack::Figures
{

cElement::cElement(const Path& file) : _File(std::make_shared<const cXmlFile>(file)), _Node(&_File->GetRoot()) {}

std::vector<cElement> cElement::GetChildren(const char* name) const
{
    std::vector<cElement> children;
    // The Pack:: is needed, since the method of the same name hides the free function.
    for (const XmlElement* node : Pack::GetChildren(*_Node, name))
        children.emplace_back(*this)._Node = node;
    return children;
}

std::vector<std::pair<std::string, std::string>> cElement::GetAttributes() const
{
    std::vector<std::pair<std::string, std::string>> attributes;
    for (const auto* attribute = _Node->first_attribute(); attribute; attribute = attribute->next_attribute())
        attributes.emplace_back(attribute->name(), attribute->value());
    return attributes;
}

std::string cElement::GetText(const char* attribute, const std::string& fallback) const
{
    return Has(attribute) ? GetAttribute(*_Node, attribute) : fallback;
}

float cElement::GetNumber(const char* attribute, float fallback) const
{
    return Has(attribute) ? ToNumber(GetText(attribute)) : fallback;
}

int cElement::GetCount(const char* attribute, int limit) const
{
    // The fallback of -1 makes a missing attribute fail the same check as one out of range.
    const float count = GetNumber(attribute, -1);
    if (count < 0 || count > limit || count != std::floor(count))
        throw MakeError(std::string(attribute) + " must be a whole number from 0 to " + std::to_string(limit));
    return static_cast<int>(count);
}

float cElement::ToNumber(const std::string& word) const
{
    float number = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    // The whole word must be used up, so "12px" and an empty word are errors. The parser also
    // accepts "inf" and "nan", which the last test turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        throw MakeError('"' + word + "\" is not a number");
    return number;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
    {
        // Doubled separators leave no empty pieces, and an empty text gives an empty list.
        if (!piece.empty())
            pieces.push_back(piece);
    }
    return pieces;
}

bool HasWord(const std::string& text, const std::string& word)
{
    return std::ranges::count(Split(text), word) > 0;
}

std::string MakeAttribute(const std::string& name, const std::string& value)
{
    return ' ' + name + "=\"" + value + '"';
}

std::string FormatNumber(float value, int decimals)
{
    std::string text = QVLib::ToString(value, decimals);
    // With three decimals, 1.500 becomes 1.5, and 2.000 becomes "2." and then 2. A tiny negative
    // value such as -0.0001 ends as "-0", which is written as 0.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text == "-0" ? "0" : text;
}

}
