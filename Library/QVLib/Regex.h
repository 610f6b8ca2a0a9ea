#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/String.h"

#include <regex>

// The standard regular expressions without their exceptions. <regex> is slow to compile: include this sparingly.
namespace QVLib
{

using RegexOptions = std::regex_constants::syntax_option_type;
using RegexFlags = std::regex_constants::match_flag_type;

/// Returns false, and leaves the expression untouched, when the pattern is invalid.
bool MakeRegEx(std::regex& expression, const cBasicString& pattern, RegexOptions options = std::regex::ECMAScript);

/// True when the whole text matches.
bool RegexMatch(const cBasicString& text, const std::regex& expression, RegexFlags flags = {});

/// Every match from left to right, each as the whole match followed by its groups.
cVector<cVector<cBasicString>> RegexSearch(const cBasicString& text, const std::regex& expression,
                                           RegexFlags flags = {});

cBasicString RegexReplace(const cBasicString& text, const std::regex& expression, const cBasicString& replacement,
                          RegexFlags flags = {});

}
