/*
 * Wraps the standard regular expressions for the library's own string type. An expression is
 * compiled once by MakeRegEx and then passed by reference to the matching, searching and replacing
 * functions, which keep no state of their own. A pattern error comes back as false, and an error
 * during a replacement gives back the text as it was.
 */
#include "Library/QVLib/Regex.h"

namespace QVLib
{

bool MakeRegEx(std::regex& expression, const cBasicString& pattern, RegexOptions options)
{
    try
    {
        // The new expression is built in full before the assignment, so a pattern that throws
        // never reaches the old one.
        expression = std::regex(pattern, options);
        return true;
    }
    catch (const std::regex_error&)
    {
        return false;
    }
}

bool RegexMatch(const cBasicString& text, const std::regex& expression, RegexFlags flags)
{
    return std::regex_match(text, expression, flags);
}

cVector<cVector<cBasicString>> RegexSearch(const cBasicString& text, const std::regex& expression, RegexFlags flags)
{
    cVector<cVector<cBasicString>> matches;
    const std::sregex_iterator end;
    // The iterator refers to both the text and the expression, so both must stay alive and
    // unchanged during the loop.
    for (std::sregex_iterator match(text.begin(), text.end(), expression, flags); match != end; ++match)
    {
        cVector<cBasicString>& groups = matches.emplace_back();
        // A group that took no part still adds an empty string, which keeps group numbers fixed:
        // "(a)|(b)" on "ab" gives {"a", "a", ""} and {"b", "", "b"}.
        for (const std::ssub_match& group : *match)
        {
            groups.push_back(group.str());
        }
    }
    return matches;
}

cBasicString RegexReplace(const cBasicString& text, const std::regex& expression, const cBasicString& replacement,
                          RegexFlags flags)
{
    try
    {
        return std::regex_replace(text, expression, replacement, flags);
    }
    catch (const std::regex_error&)
    {
        return text;
    }
}

}
