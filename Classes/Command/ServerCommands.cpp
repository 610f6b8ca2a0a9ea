/*
 * Sends the game's requests to the web server and applies the answers. Each command builds a body
 * and gives it to Post, which parses the answer and calls the handler with the reply or with null,
 * so handlers need not tell a failed connection from a refusal. Rewards and invite codes are then
 * stored through the game info manager, rewards together with their ledger entries. Those ledgers
 * are what the log command later turns into text and uploads.
 */
#include "Classes/Command/ServerCommands.h"

#include "Classes/Command/CommandCenter.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/PurchaseLogManager.h"
#include "Classes/GameSystem/Network/JsonObject.h"
#include "Classes/GameSystem/Network/NetworkManager.h"
#include "Classes/GameSystem/Network/ServerAddress.h"
#include "Classes/GameSystem/Network/ServerReplies.h"
#include "Classes/GameSystem/Network/ServerRequests.h"
#include "Library/QVLib/Format.h"
#include "Library/QVLib/Random.h"

using QVLib::cBasicString;
using QVLib::cSingleton;
using QVLib::MakeFormatString;

namespace
{

constexpr int SALT_LENGTH = 8;
// The span leaves out the space, %, & and +, which all come before '0' in ASCII.
constexpr int FIRST_SALT_CHARACTER = '0';
constexpr int LAST_SALT_CHARACTER = '~';

/// The reply is null unless the server has served the request.
using ReplyHandler = std::function<void(const cJsonObject* reply)>;

void Post(const cBasicString& url, const cBasicString& body, const ReplyHandler& onReply)
{
    cHTTPRequest::Completion completion;
    // Without a handler the completion stays empty, and the answer is not parsed at all.
    if (onReply)
    {
        // The handler is captured by value because the answer comes after Post has returned, when
        // a reference to the parameter would dangle.
        completion = [onReply](bool succeeded, const QVLib::cByteArray& text) {
            const cJsonObject reply(text.GetView());
            // The pointer leads to a local object, so a handler must copy what it needs and not
            // keep the pointer.
            onReply(IsServedReply(succeeded, reply) ? &reply : nullptr);
        };
    }
    cSingleton<cNetworkManager>::Instance()->HTTPRequest(url, body, eHTTPRequestMethod::Post, completion);
}

std::shared_ptr<cGameInfo> GameInfo()
{
    return cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
}

/// Saves the rewards with their ledger entries: the server grants them only once.
void GrantRewards(int system, int invite)
{
    const auto& ledgers = cSingleton<cPurchaseLogManager>::Instance();
    // An amount of 0 makes no ledger entry. For a gift of 50 and no invite reward, one entry is
    // logged, the list below holds that entry and a null, and the referral reward grows by 0.
    const auto gift = system != 0 ? ledgers->LogSystemGift(system) : nullptr;
    const auto reward = invite != 0 ? ledgers->LogInviteReward(invite) : nullptr;
    // The lambda holds the amounts by reference, so it must run before this function returns.
    cSingleton<cGameInfoManager>::Instance()->SavePlayerAction(
        [&](cGameInfo& info) {
            info.IncreaseSystemReward(system);
            info.IncreaseReferralReward(invite);
        },
        {gift, reward});
}

void HandleCheckInfoReply(const cJsonObject& reply, const cBasicString& salt)
{
    const auto gifts = ReadCheckInfoReply(reply, salt);
    // Without a usable result nothing is granted and no log is sent.
    if (!gifts)
        return;
    if (gifts->WantsLog)
        PushCommand<cSendLogCommand>();
    GrantRewards(gifts->SystemGift, gifts->InviteReward);
}

// Gives eight fields per purchase, parted by colons, with a comma after each record, the last one
// included. No purchases give an empty string.
cBasicString ListPurchases(const cPurchaseLogManager& ledgers)
{
    cBasicString list;
    for (const auto& log : ledgers.FindAllPurchaseLog())
    {
        list += MakeFormatString("%s:%s:%s:%lld:%d:%d:%d:%d,", log->GetTransactionID(), log->GetVerifyTime(),
                                 log->GetProductID(), log->GetValue(), log->GetState(), log->GetErrorCode(),
                                 log->GetIsInvite(), log->GetGain());
    }
    return list;
}

// Works for any ledger whose entries have a value and a time: grants of 50 and 20 become
// "50:time,20:time,", with each entry's own time in place of the word.
template <class Logs>
cBasicString ListGrants(const Logs& logs)
{
    cBasicString list;
    for (const auto& log : logs)
        list += MakeFormatString("%d:%s,", log->GetValue(), log->GetTime());
    return list;
}

}

cBasicString cCheckInfoCommand::GenerateSalt()
{
    cBasicString salt;
    for (int i = 0; i < SALT_LENGTH; ++i)
        salt += static_cast<char>(QVLib::RandomRange(FIRST_SALT_CHARACTER, LAST_SALT_CHARACTER));
    return salt;
}

cBasicString cCheckInfoCommand::Checksum(const cBasicString& salt, int system, int invite)
{
    return CheckInfoChecksum(salt, system, invite);
}

void cCheckInfoCommand::SendRequest()
{
    // Each request gets its own salt, and the handler keeps a copy, so an answer is read against
    // the salt it was asked with even if another request has gone out since.
    const cBasicString salt = GenerateSalt();
    Post(CHECK_INFO_URL, CheckInfoBody(GameInfo()->GetInviteCode(), salt), [salt](const cJsonObject* reply) {
        if (reply)
            HandleCheckInfoReply(*reply, salt);
    });
}

void cInviteCodeCommand::SendRequest()
{
    Post(INVITE_CODE_URL, "", [](const cJsonObject* reply) {
        // A missing reply and one without a code both end up as nullopt, and the stored invite
        // code is then left as it was.
        if (const auto code = reply ? ReadInviteCodeReply(*reply) : std::nullopt)
        {
            cSingleton<cGameInfoManager>::Instance()->SavePlayerAction(
                [&](cGameInfo& info) { info.SetInviteCode(*code); });
        }
    });
}

void cRequestServerTimeCommand::SendRequest() const
{
    // The callback is copied into the handler, which therefore does not refer to the command.
    Post(REQUEST_TIME_URL, "", [callback = _Callback](const cJsonObject* reply) {
        const auto time = reply ? ReadServerTimeReply(*reply) : std::nullopt;
        // The flag, not the number, tells success: a server time of 0 would arrive as (0, true).
        if (callback)
            callback(time.value_or(0), time.has_value());
    });
}

void cSendLogCommand::Excute()
{
    const cPurchaseLogManager& ledgers = *cSingleton<cPurchaseLogManager>::Instance();
    // No handler is passed, so the outcome of the upload is not looked at here.
    Post(SEND_LOG_RECEIPT_URL,
         SendLogBody(GameInfo()->GetInviteCode(), ListPurchases(ledgers), ListGrants(ledgers.FindAllSystemGiftLog()),
                     ListGrants(ledgers.FindAllInviteRewardLog())),
         nullptr);
}
