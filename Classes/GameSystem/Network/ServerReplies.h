#pragma once

#include "Library/QVLib/String.h"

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

/// Empty unless the reply has every member. Amounts whose checksum is not the one for this salt grant nothing.
std::optional<sCheckInfoReply> ReadCheckInfoReply(const cJsonObject& reply, const QVLib::cBasicString& salt);

/// Empty also for a code that a form cannot carry byte for byte: the first code kept is the player's for good, and such
/// a one would go out altered in every request.
std::optional<QVLib::cBasicString> ReadInviteCodeReply(const cJsonObject& reply);

/// In seconds.
std::optional<int> ReadServerTimeReply(const cJsonObject& reply);
