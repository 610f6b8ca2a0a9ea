#pragma once

#include "Classes/GameSystem/Store/Store.h"

/// What every platform's store has in common: crediting a purchase.
class cStoreManager : public IStore
{
public:
    /// Whether the last payment found an invite code waiting to be claimed.
    bool GetIsInviting() const { return _IsInviting; }
    /// The bonus that the last payment credited with its pack.
    int GetPaidBonus() const { return _PaidBonus; }

    /// Credits the pack, with its bonus where the purchase claims the referral that the bonus rewards, and saves it in
    /// one transaction with the ledger entry that says so. An unknown product, or a transaction that has been credited
    /// already, changes nothing.
    bool Pay(const QVLib::cBasicString& transactionID, const QVLib::cBasicString& productID, bool isInvitePurchase,
             int bonus);

    /// The name of a transaction in the analytics.
    virtual QVLib::cBasicString HashTransactionID(const QVLib::cBasicString& transactionID) const
    {
        return transactionID;
    }

private:
    bool _IsInviting = false;
    int _PaidBonus = 0;
};
