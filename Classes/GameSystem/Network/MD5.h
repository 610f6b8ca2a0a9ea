#pragma once

#include "Library/QVLib/String.h"

/// The digest as 32 lower-case hexadecimal digits.
QVLib::cBasicString MD5Digest(std::string_view text);
