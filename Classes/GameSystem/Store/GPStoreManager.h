/*
 * Declares the store whose single object serves the game as IStore and the Java side as the
 * purchase delegate. Requests go out through the first, answers come in through the second and
 * leave by the callbacks that the game has set. Crediting is inherited from cStoreManager.
 */
#pragma once

#include "Classes/GameSystem/Store/StoreManager.h"

#include <optional>
#include <set>

/// The store whose billing is done by the Java side.
class cGPStoreManager : public cStoreManager, public IInAppPurchaseDelegate
{
public:
    cGPStoreManager();

    QVLib::cVector<std::shared_ptr<const cStoreProduct>> GetStoreProduct() const override;
    // Each setter keeps one callback, so a second listener replaces the first.
    void SetTransactionVerifying(VerifyingCallback callback) override { _OnVerifying = std::move(callback); }
    void SetTransactionCompleted(CompletedCallback callback) override { _OnCompleted = std::move(callback); }
    void SetTransactionCancelled(CancelledCallback callback) override { _OnCancelled = std::move(callback); }
    void SetTransactionFailed(FailedCallback callback) override { _OnFailed = std::move(callback); }
    std::shared_ptr<const cStoreProduct> FindProduct(const QVLib::cBasicString& productID) const override;
    void ConnectStore() override;
    bool CanMakePayments() const override { return true; }
    void UpdateProduct(UpdatedCallback callback) override;
    bool Purchase(const QVLib::cBasicString& productID) override;
    void Retry(const QVLib::cBasicString& transactionID, const QVLib::cBasicString& productID,
               RetryCallback callback) override;
    QVLib::cBasicString HashTransactionID(const QVLib::cBasicString& transactionID) const override;

    void TransactionVerifying(const QVLib::cBasicString& productID, const QVLib::cBasicString& transactionID) override;
    void TransactionCompleted(bool succeeded, const QVLib::cBasicString& productID,
                              const QVLib::cBasicString& transactionID, bool isInvitePurchase, int bonus) override;
    void TransactionCancelled() override;
    void TransactionFailed(const QVLib::cBasicString& message) override;
    void RetryUnanswered(const QVLib::cBasicString& transactionID) override;
    void ProductUpdated(const QVLib::cBasicString& details) override;
    void AllProductUpdated(bool succeeded) override;

private:
    void SetUpProductList();
    void PurchaseAt(int serverTime, const QVLib::cBasicString& productID);
    void FailPurchase();
    // Removes the callback as it hands it over, so a retry is answered once. An empty optional
    // means that no retry was waiting.
    std::optional<RetryCallback> TakeRetry(const QVLib::cBasicString& transactionID);

    // Filled by the constructor and not added to afterwards. Updates rewrite the products in
    // place, so pointers handed out by GetStoreProduct show the new details too.
    QVLib::cHashMap<QVLib::cBasicString, std::shared_ptr<cGPStoreProduct>> _Products;
    VerifyingCallback _OnVerifying;
    CompletedCallback _OnCompleted;
    CancelledCallback _OnCancelled;
    FailedCallback _OnFailed;
    // Used up by one answer, unlike the four above. A new UpdateProduct replaces a callback that
    // is still waiting.
    UpdatedCallback _OnProductsUpdated;
    /// The retries that wait for the Java side, by transaction.
    QVLib::cHashMap<QVLib::cBasicString, RetryCallback> _Retries;
    /// The purchases of this run whose check with the server is under way, which no retry asks about again.
    std::set<QVLib::cBasicString> _Checking;
};
