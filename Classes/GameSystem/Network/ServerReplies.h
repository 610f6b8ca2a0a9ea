#pragma once

#include "Library/QVLib/String.h"

#include <cstddef>
#include <optional>

class cJsonObject;

// What the web server's replies say, read apart from what the game then does with it, so that the reading needs no
// game to run.

/// Whether the server has served the request: the transfer succeeded and the reply reports no error.
bool IsServedReply(bool succeeded, const cJsonObject& reply);

/// What a server that knows the shared word answers for these amounts.
QVLib::cBasicString CheckInfoChecksum(const QVLib::cBasicString& salt, int system, int invite);

/// The gifts that a reply to the check-info request grants.
struct sCheckInfoReply
{
    int SystemGift = 0;
    int InviteReward = 0;
    bool WantsLog = false;
};

/// Empty unless the reply has every member and grants no negative amount. Amounts whose checksum is not the one for
/// this salt grant nothing, whatever their sign.
std::optional<sCheckInfoReply> ReadCheckInfoReply(const cJsonObject& reply, const QVLib::cBasicString& salt);

/// The longest invite code that the invite field takes, in bytes.
inline constexpr std::size_t INVITE_CODE_MAX_BYTES = 8;

/// Empty also for a code that a friend could not type into the invite field as it stands, or that a form cannot carry
/// byte for byte: the first code kept is the player's for good, and such a one would be of no use to a friend or go
/// out altered in every request.
std::optional<QVLib::cBasicString> ReadInviteCodeReply(const cJsonObject& reply);

/// The first day of 2025, in seconds since 1970. The game did not exist before it, so a clock that shows an earlier
/// time is wrong.
inline constexpr int EARLIEST_SERVER_TIME = 1'735'689'600;

/// In seconds since 1970. Empty also for a time before EARLIEST_SERVER_TIME, such as a server's clock that was never
/// set shows: taken, it would stand for the last claim of the daily gift and make the next one due at once, or open a
/// purchase that must wait.
std::optional<int> ReadServerTimeReply(const cJsonObject& reply);
