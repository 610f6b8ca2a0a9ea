/*
 * Moves purchases through their states and records granted money. Each purchase step finds or
 * creates the row of its transaction, checks that the row has not gone past the step, writes its
 * fields and sets the state. LogTransaction, LogVerified and LogNotified then save at once, while
 * LogValue and the two grant methods return their row for the caller to save with the money. Rows
 * made in this run are also kept in _MadeRows, so that later steps find them before their first
 * save.
 */
#include "Classes/Data/PurchaseLogManager.h"

#include "Classes/Data/Data.h"
#include "Engine/Core/Clock.h"

#include <ctime>

using QVLib::cBasicString;

namespace
{

/// Whether the purchase may take the step `state`: its state never moves back, so a step that the store hands on again
/// once the purchase has gone past it changes nothing.
bool Takes(const std::shared_ptr<cPurchaseLog>& log, ePurchaseState state)
{
    // Equal states pass, so a step may be repeated, and steps may be skipped. A row at Credited
    // (2) takes Credited again and Notified (3), but refuses Verified (1).
    return log && log->GetState() <= state;
}

// The fields of the step have to be set before this call, so that they are saved along with the
// state that vouches for them.
void SaveStep(cPurchaseLog& log, ePurchaseState state)
{
    log.LogState(state);
    cData::Instance()->SaveAction({log.GetRow()});
}

template <class Row>
std::shared_ptr<Row> LogGrant(int amount, const cBasicString& time)
{
    // The row is filled but not saved. When none can be made, the caller gets the empty pointer
    // and has nothing to save.
    const auto row = cData::Instance()->CreateStorageObject<Row>();
    if (row)
    {
        row->Set("Value", amount);
        row->Set("Time", time);
    }
    return row;
}

template <class Log, class Row>
QVLib::cVector<std::shared_ptr<const Log>> FetchLogs()
{
    QVLib::cVector<std::shared_ptr<const Log>> logs;
    for (const auto& row : cData::Instance()->Fetch<Row>())
        logs.push_back(std::make_shared<Log>(row));
    return logs;
}

}

void cPurchaseLogManager::LogTransaction(const cBasicString& transactionID, const cBasicString& productID)
{
    if (const auto log = FindPurchaseLog(transactionID); Takes(log, ePurchaseState::Started))
    {
        // A repeated start overwrites the time and the product, as long as the purchase is still
        // at Started.
        log->LogVerifyTime(GetTimeString());
        log->LogProductID(productID);
        SaveStep(*log, ePurchaseState::Started);
    }
}

void cPurchaseLogManager::LogVerified(const cBasicString& transactionID, int errorCode, bool isInvite, int gain)
{
    if (const auto log = FindPurchaseLog(transactionID); Takes(log, ePurchaseState::Verified))
    {
        log->LogVerified(errorCode, isInvite, gain);
        SaveStep(*log, ePurchaseState::Verified);
    }
}

// Refuses only a row at Notified, the one state past Credited. A row that is still at Credited is
// handed back again with the new value, so a returned row does not prove that this is the first
// credit.
std::shared_ptr<cPurchaseLogSO> cPurchaseLogManager::LogValue(const cBasicString& transactionID, std::int64_t value)
{
    const auto log = FindPurchaseLog(transactionID);
    if (!Takes(log, ePurchaseState::Credited))
        return nullptr;
    log->LogValue(value);
    // Sets the state without SaveStep on purpose: saving here would put the credit in the ledger
    // apart from the money that it stands for.
    log->LogState(ePurchaseState::Credited);
    return log->GetRow();
}

void cPurchaseLogManager::LogNotified(const cBasicString& transactionID)
{
    // A credit that a full disk refused waits, and every save takes what waits along: the ledger reaches the disk as
    // "notified" only with the credit that it notes.
    if (const auto log = FindPurchaseLog(transactionID))
        SaveStep(*log, ePurchaseState::Notified);
}

std::shared_ptr<cPurchaseLog> cPurchaseLogManager::FindPurchaseLog(const cBasicString& transactionID) const
{
    const auto row = FindPurchaseLogStorage(transactionID);
    return row ? std::make_shared<cPurchaseLog>(row) : nullptr;
}

// Looks among the fetched rows first, then among those made in this run, and creates a row last.
// The order keeps one row per transaction: without the second look, two steps before the first
// save would each make their own. Being a lookup that can create, it changes the mutable _MadeRows
// although it is const.
std::shared_ptr<cPurchaseLogSO> cPurchaseLogManager::FindPurchaseLogStorage(const cBasicString& transactionID) const
{
    for (const auto& row : cData::Instance()->Fetch<cPurchaseLogSO>())
    {
        if (row->GetTransactionID() == transactionID)
            return row;
    }
    // A row made in this run is found by fetches only once it has been saved.
    if (const auto* made = _MadeRows.find(transactionID); made && (*made)->IsAlive())
        return *made;

    const auto row = cData::Instance()->CreateStorageObject<cPurchaseLogSO>();
    if (row)
    {
        // The ID is set at once, since fetched rows are matched by it after the save.
        row->SetTransactionID(transactionID);
        _MadeRows.insert(transactionID, row);
    }
    return row;
}

QVLib::cVector<std::shared_ptr<const cPurchaseLog>> cPurchaseLogManager::FindAllPurchaseLog() const
{
    return FetchLogs<cPurchaseLog, cPurchaseLogSO>();
}

QVLib::cVector<std::shared_ptr<const cPurchaseLog>> cPurchaseLogManager::FindRetryPurchaseLog() const
{
    auto logs = FindAllPurchaseLog();
    // Keeps everything from Started to Credited, so a purchase whose money is already credited is
    // still listed until it has been notified.
    logs.remove_if([](const auto& log) { return log->GetState() >= ePurchaseState::Notified; });
    return logs;
}

std::shared_ptr<cSystemGiftLogSO> cPurchaseLogManager::LogSystemGift(int amount)
{
    return LogGrant<cSystemGiftLogSO>(amount, GetTimeString());
}

std::shared_ptr<cInviteRewardLogSO> cPurchaseLogManager::LogInviteReward(int amount)
{
    return LogGrant<cInviteRewardLogSO>(amount, GetTimeString());
}

QVLib::cVector<std::shared_ptr<const cSystemGiftLog>> cPurchaseLogManager::FindAllSystemGiftLog() const
{
    return FetchLogs<cSystemGiftLog, cSystemGiftLogSO>();
}

QVLib::cVector<std::shared_ptr<const cInviteRewardLog>> cPurchaseLogManager::FindAllInviteRewardLog() const
{
    return FetchLogs<cInviteRewardLog, cInviteRewardLogSO>();
}

cBasicString cPurchaseLogManager::GetTimeString() const
{
    const auto now = static_cast<std::time_t>(engine::clock::seconds());
    // Uses the variant that fills the caller's own buffer, not one shared by the whole process.
    std::tm localTime{};
    localtime_r(&now, &localTime);

    // The pattern has as many characters as the result, 19, and sizeof adds the closing null.
    // strftime returns 19 without that null, which is the length that the string is given.
    char text[sizeof("YYYY-mm-dd_HH-MM-SS")];
    return {text, std::strftime(text, sizeof(text), "%Y-%m-%d_%H-%M-%S", &localTime)};
}
