#pragma once

#include "Classes/GameSystem/Store/Store.h"

/// What every platform's store has in common: crediting a purchase.
class cStoreManager : public IStore
{
public:
    /// Whether a payment of this run has found an invite code waiting to be claimed.
    bool GetIsInviting() const { return _IsInviting; }

    /// Credits the pack with its bonus, and saves it in one transaction with the ledger entry that says so; the entry
    /// counts the bonus only where the purchase claims the referral that the bonus rewards. Returns whether the pack
    /// was paid: an unknown product, a transaction that has been credited already, and a credit that the player's row
    /// as saved cannot take change nothing. A credit that the disk refused is paid, and waits as every save's changes
    /// do.
    bool Pay(const QVLib::cBasicString& transactionID, const QVLib::cBasicString& productID, bool isInvitePurchase,
             int bonus);

    /// The name of a transaction in the analytics.
    virtual QVLib::cBasicString HashTransactionID(const QVLib::cBasicString& transactionID) const
    {
        return transactionID;
    }

protected:
    /// Whether the transaction's money is in already: the store may hand a transaction on again, however often.
    static bool IsCredited(const QVLib::cBasicString& transactionID);

private:
    bool _IsInviting = false;
};
