#pragma once

#include "Classes/Command/Command.h"
#include "Library/QVLib/String.h"

#include <functional>

// Each command sends one request to the web server. Its reply comes later and does not need the command any more.

/// Asks for gifts and referral money, which then wait in the game info until the main menu pays them out.
class cCheckInfoCommand : public ICommand
{
public:
    void Excute() override { SendRequest(); }

    static QVLib::cBasicString GenerateSalt();
    /// What a server that knows the shared word answers for these amounts.
    static QVLib::cBasicString Checksum(const QVLib::cBasicString& salt, int system, int invite);

private:
    static void SendRequest();
};

/// Asks for the player's own invite code.
class cInviteCodeCommand : public ICommand
{
public:
    void Excute() override { SendRequest(); }

private:
    static void SendRequest();
};

/// Asks for the server's clock. The callback always runs: with (0, false) when there is no usable answer.
class cRequestServerTimeCommand : public ICommand
{
public:
    using Callback = std::function<void(int seconds, bool succeeded)>;

    explicit cRequestServerTimeCommand(Callback callback) : _Callback(std::move(callback)) {}

    void Excute() override { SendRequest(); }

private:
    void SendRequest() const;

    Callback _Callback;
};

/// Uploads the purchase, gift and invite ledgers.
class cSendLogCommand : public ICommand
{
public:
    void Excute() override;
};
