#pragma once

#include "Library/QVLib/String.h"

/// An address on the game's web server, whose scheme and host are a setting of the host program.
struct sServerAddress
{
    const char* Page;

    operator QVLib::cBasicString() const;
};

inline constexpr sServerAddress CHECK_INFO_URL{"checkInfo.php"};
inline constexpr sServerAddress INVITE_CODE_URL{"inviteCode.php"};
inline constexpr sServerAddress REQUEST_TIME_URL{"time.php"};
inline constexpr sServerAddress SEND_LOG_RECEIPT_URL{"sendLog.php"};
inline constexpr sServerAddress VERIFY_RECEIPT_URL{"verifyGP.php"};
