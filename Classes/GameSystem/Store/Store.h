#pragma once

#include "Classes/GameSystem/Store/StoreProduct.h"
#include "Library/QVLib/Containers.h"

#include <functional>
#include <memory>

inline constexpr char IAP_PACK_1_ID[] = "com.orbel.tarvo.gp.money1";
inline constexpr char IAP_PACK_2_ID[] = "com.orbel.tarvo.gp.money2";
inline constexpr char IAP_PACK_3_ID[] = "com.orbel.tarvo.gp.money3";
inline constexpr char IAP_PACK_4_ID[] = "com.orbel.tarvo.gp.money4";
inline constexpr char IAP_PACK_5_ID[] = "com.orbel.tarvo.gp.money5";
inline constexpr char IAP_PACK_6_ID[] = "com.orbel.tarvo.gp.money6";

/// The store that sells packs of money. It calls back on a later tick, never inside a call.
class IStore
{
public:
    using VerifyingCallback =
        std::function<void(const QVLib::cBasicString& productID, const QVLib::cBasicString& transactionID)>;
    /// `isInviting` says that an invite code was entered for the purchase, `isInvitePurchase` that it was accepted.
    using CompletedCallback =
        std::function<void(bool paid, const QVLib::cBasicString& productID, const QVLib::cBasicString& transactionID,
                           bool isInvitePurchase, bool isInviting)>;
    using CancelledCallback = std::function<void()>;
    using FailedCallback = std::function<void(const QVLib::cBasicString& message)>;
    using UpdatedCallback = std::function<void(bool succeeded)>;
    using RetryCallback = std::function<void(bool carriedOut, bool paid, int amount)>;

    virtual ~IStore() = default;

    virtual QVLib::cVector<std::shared_ptr<const cStoreProduct>> GetStoreProduct() const = 0;
    virtual void SetTransactionVerifying(VerifyingCallback callback) = 0;
    virtual void SetTransactionCompleted(CompletedCallback callback) = 0;
    virtual void SetTransactionCancelled(CancelledCallback callback) = 0;
    virtual void SetTransactionFailed(FailedCallback callback) = 0;
    virtual std::shared_ptr<const cStoreProduct> FindProduct(const QVLib::cBasicString& productID) const = 0;
    virtual void ConnectStore() = 0;
    virtual bool CanMakePayments() const = 0;
    virtual void UpdateProduct(UpdatedCallback callback) = 0;
    virtual bool Purchase(const QVLib::cBasicString& productID) = 0;
    /// Finishes a purchase that the ledger holds unfinished, crediting it if it never was. `carriedOut` is false when
    /// that cannot be done now, and the purchase waits for the next retry.
    virtual void Retry(const QVLib::cBasicString& transactionID, const QVLib::cBasicString& productID,
                       RetryCallback callback) = 0;
};

/// What the platform tells the store about its products and purchases.
class IInAppPurchaseDelegate
{
public:
    virtual ~IInAppPurchaseDelegate() = default;

    virtual void TransactionVerifying(const QVLib::cBasicString& productID,
                                      const QVLib::cBasicString& transactionID) = 0;
    virtual void TransactionCompleted(bool succeeded, const QVLib::cBasicString& productID,
                                      const QVLib::cBasicString& transactionID, bool isInvitePurchase, int bonus) = 0;
    virtual void TransactionCancelled() = 0;
    virtual void TransactionFailed(const QVLib::cBasicString& message) = 0;
    /// The platform could not find out about a purchase given to `IStore::Retry`.
    virtual void RetryUnanswered(const QVLib::cBasicString& transactionID) = 0;
    virtual void ProductUpdated(const QVLib::cBasicString& details) = 0;
    virtual void AllProductUpdated(bool succeeded) = 0;
};

/// The two faces of the one store, which lasts for the whole run.
std::shared_ptr<IStore> GetStore();
std::shared_ptr<IInAppPurchaseDelegate> GetIAPDelegate();
