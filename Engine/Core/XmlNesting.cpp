/*
 * Measures how deeply the elements of an XML text are nested, in a loop instead of by recursion,
 * so that the depth of the text costs no stack. It jumps from one "<" to the next, and
 * skipMarkup() consumes what follows and returns the change in depth. The helpers all shorten the
 * same view, so a text that is cut short just runs out.
 */
#include "Engine/Core/XmlNesting.h"

#include <algorithm>

namespace engine
{
namespace
{

constexpr int MaxNesting = 200;

/// These cut the text's front off, and leave nothing when what they look for does not come.
void skipPast(std::string_view& text, std::string_view mark)
{
    const std::size_t place = text.find(mark);
    text.remove_prefix(place == text.npos ? text.size() : place + mark.size());
}

char skipPastAnyOf(std::string_view& text, std::string_view marks)
{
    const std::size_t place = text.find_first_of(marks);
    // Zero stands for nothing found and ends the loops that test the returned mark.
    const char mark = place == text.npos ? '\0' : text[place];
    text.remove_prefix(place == text.npos ? text.size() : place + 1);
    return mark;
}

void skipDoctype(std::string_view& text)
{
    int brackets = 0;
    // Inside brackets a ">" ends an inner declaration and not the doctype: in "<!DOCTYPE a
    // [<!ELEMENT b ANY>]>" the last one counts.
    while (const char mark = skipPastAnyOf(text, brackets > 0 ? "[]" : "[>"))
    {
        if (mark == '>')
            return;
        brackets += mark == '[' ? 1 : -1;
    }
}

/// Returns whether the element stays open.
bool skipStartTag(std::string_view& text)
{
    // Values are skipped whole, so their "/" and ">" do not count: in <a b="x>y"/> the marks are
    // the space, "=" and then "/", and the element does not stay open.
    char mark = skipPastAnyOf(text, " \t\r\n/>");
    while (mark != '/' && mark != '>' && !text.empty())
    {
        mark = skipPastAnyOf(text, "=/>");
        if (mark != '=')
            continue;
        const char quote = skipPastAnyOf(text, "\"'");
        // Looks for the same kind of quote that opened the value, which may contain the other
        // kind.
        skipPast(text, {&quote, 1});
    }
    return mark == '>';
}

/// Skips what follows a "<", and returns by how much it changes the depth.
int skipMarkup(std::string_view& text)
{
    const auto take = [&](std::string_view start) {
        const bool isThere = text.starts_with(start);
        text.remove_prefix(isThere ? start.size() : 0);
        return isThere;
    };

    if (take("/"))
    {
        skipPast(text, ">");
        return -1;
    }
    // The longer openings must be tried before the bare "!", which would match them and stop at
    // the first ">".
    if (take("!--"))
        skipPast(text, "-->");
    else if (take("![CDATA["))
        skipPast(text, "]]>");
    else if (take("!DOCTYPE ") || take("!DOCTYPE\t") || take("!DOCTYPE\r") || take("!DOCTYPE\n"))
        skipDoctype(text);
    else if (take("!"))
        skipPast(text, ">");
    else if (take("?"))
        skipPast(text, "?>");
    else
        return skipStartTag(text) ? 1 : 0;
    return 0;
}

}

bool isNestedTooDeeply(std::string_view xml)
{
    int depth = 0;
    // Stops at depth 201 without reading the rest. Surplus end tags are held at 0, or they would
    // offset elements opened later: "</a></a><b>" gives 1 and not -1.
    while (depth <= MaxNesting && skipPastAnyOf(xml, "<"))
        depth = std::max(depth + skipMarkup(xml), 0);
    return depth > MaxNesting;
}

}
