#pragma once

#include "Library/QVLib/String.h"

#include <string_view>

// What the game's requests to the web server say, built apart from where their values come from, so that the
// building needs no game to run. Each body is a form whose values cannot add a field or change another.

/// Whether a form carries the value byte for byte. In one that holds '&', which would start a field, '%', which would
/// start an escape, or '+', which a form reader takes for a space, those characters are sent escaped.
bool IsSentAsItStands(std::string_view value);

QVLib::cBasicString CheckInfoBody(std::string_view inviteCode, std::string_view salt);

/// Each list is empty or a run of entries that each end with a comma.
QVLib::cBasicString SendLogBody(std::string_view inviteCode, std::string_view purchases, std::string_view systemGifts,
                                std::string_view inviteRewards);
