#pragma once

#include "Classes/Data/PurchaseLog.h"

/// Keeps the ledgers of bought and granted money. An entry that only follows a purchase through the store is saved at
/// once, so that it outlives a crash; one that stands for money is handed back unsaved, for the caller to save in one
/// transaction with that money.
class cPurchaseLogManager
{
public:
    // Each step creates the transaction's row if need be and moves it on to the step's state. A row never moves back:
    // a step that it has gone past (the store handing on a transaction again) leaves it as it is.
    void LogTransaction(const QVLib::cBasicString& transactionID, const QVLib::cBasicString& productID);
    void LogVerified(const QVLib::cBasicString& transactionID, int errorCode, bool isInvite, int gain);
    /// The step that credits the money. Its row comes back unsaved, and empty when there is none or it has been
    /// notified.
    std::shared_ptr<cPurchaseLogSO> LogValue(const QVLib::cBasicString& transactionID, std::int64_t value);
    void LogNotified(const QVLib::cBasicString& transactionID);

    // These create a missing row, and are empty when that fails.
    std::shared_ptr<cPurchaseLog> FindPurchaseLog(const QVLib::cBasicString& transactionID) const;
    std::shared_ptr<cPurchaseLogSO> FindPurchaseLogStorage(const QVLib::cBasicString& transactionID) const;

    QVLib::cVector<std::shared_ptr<const cPurchaseLog>> FindAllPurchaseLog() const;
    /// The purchases that have not been confirmed back to the store.
    QVLib::cVector<std::shared_ptr<const cPurchaseLog>> FindRetryPurchaseLog() const;

    // The new entry, unsaved; empty when none could be made.
    std::shared_ptr<cSystemGiftLogSO> LogSystemGift(int amount);
    std::shared_ptr<cInviteRewardLogSO> LogInviteReward(int amount);
    QVLib::cVector<std::shared_ptr<const cSystemGiftLog>> FindAllSystemGiftLog() const;
    QVLib::cVector<std::shared_ptr<const cInviteRewardLog>> FindAllInviteRewardLog() const;

    /// The local time, as in 2015-03-07_21-05-09.
    QVLib::cBasicString GetTimeString() const;

private:
    /// The rows of transactions made in this run, saved or not.
    mutable QVLib::cHashMap<QVLib::cBasicString, std::shared_ptr<cPurchaseLogSO>> _MadeRows;
};
