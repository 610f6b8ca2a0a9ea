/*
 * Describes the ledgers of bought and granted money: a mapper and a row type for each table, and
 * thin wrappers that read the rows by column name. A purchase row is written step by step as its
 * state advances, while a grant is wrapped for reading alone. The wrappers share their row instead
 * of copying it, so a change made through one cPurchaseLog shows in every other that holds the
 * same row. Nothing here saves; that is left to cPurchaseLogManager and its callers.
 */
#pragma once

#include "Library/QVLib/Data/Record.h"

/// How far a purchase has come; all but the last step are retried.
enum class ePurchaseState
{
    // The order carries meaning: cPurchaseLogManager compares states with <= and >=. The number is
    // also what the State column stores, so a step inserted in the middle would change the meaning
    // of saved rows.
    Started,
    Verified,
    Credited,
    Notified
};

struct sPurchaseLogSOMapper : QVLib::QVData::sStorageObjectMapper
{
    sPurchaseLogSOMapper();
};

/// A row of the purchase ledger.
class cPurchaseLogSO : public QVLib::QVData::cRecord<sPurchaseLogSOMapper>
{
public:
    using cRecord::cRecord;
    // Identifies the purchase; cPurchaseLogManager searches the rows by it and sets it as soon as
    // it has made one.
    QV_COLUMN(QVLib::cBasicString, TransactionID);
};

struct sInviteRewardLogSOMapper : QVLib::QVData::sStorageObjectMapper
{
    sInviteRewardLogSOMapper();
};

/// A row of the ledger of referral rewards.
class cInviteRewardLogSO : public QVLib::QVData::cRecord<sInviteRewardLogSOMapper>
{
public:
    using cRecord::cRecord;
};

struct sSystemGiftLogSOMapper : QVLib::QVData::sStorageObjectMapper
{
    sSystemGiftLogSOMapper();
};

/// A row of the ledger of gifts.
class cSystemGiftLogSO : public QVLib::QVData::cRecord<sSystemGiftLogSOMapper>
{
public:
    using cRecord::cRecord;
};

/// The trail of one store transaction.
class cPurchaseLog
{
public:
    // The row must not be null, since the getters and setters use it unchecked.
    explicit cPurchaseLog(std::shared_ptr<cPurchaseLogSO> row) : _Row(std::move(row)) {}

    QVLib::cBasicString GetTransactionID() const { return _Row->GetTransactionID(); }
    QVLib::cBasicString GetVerifyTime() const { return _Row->Get<QVLib::cBasicString>("VerifyTime"); }
    QVLib::cBasicString GetProductID() const { return _Row->Get<QVLib::cBasicString>("ProductID"); }
    std::int64_t GetValue() const { return _Row->Get<std::int64_t>("Value"); }
    ePurchaseState GetState() const { return _Row->Get<ePurchaseState>("State"); }
    int GetErrorCode() const { return _Row->Get<int>("ErrorCode"); }
    bool GetIsInvite() const { return _Row->Get<bool>("IsInvite"); }
    int GetGain() const { return _Row->Get<int>("Gain"); }

    void LogVerifyTime(const QVLib::cBasicString& time) { _Row->Set("VerifyTime", time); }
    void LogProductID(const QVLib::cBasicString& productID) { _Row->Set("ProductID", productID); }
    void LogValue(std::int64_t value) { _Row->Set("Value", value); }
    // Sets whatever state it is given, even an earlier one. The rule that a purchase never moves
    // back is kept by the manager, which checks before it calls this.
    void LogState(ePurchaseState state) { _Row->Set("State", state); }
    void LogVerified(int errorCode, bool isInvite, int gain);

    // Lets the manager save the row, or hand it to a caller that saves it together with the money.
    const std::shared_ptr<cPurchaseLogSO>& GetRow() const { return _Row; }

private:
    std::shared_ptr<cPurchaseLogSO> _Row;
};

/// Money that the game's server granted.
template <class Row>
class cGrantLog
{
public:
    explicit cGrantLog(std::shared_ptr<Row> row) : _Row(std::move(row)) {}

    // The word "template" is required because the type of _Row depends on Row; without it, the "<"
    // would be read as a comparison.
    int GetValue() const { return _Row->template Get<int>("Value"); }
    QVLib::cBasicString GetTime() const { return _Row->GetData("Time"); }

private:
    std::shared_ptr<Row> _Row;
};

using cInviteRewardLog = cGrantLog<cInviteRewardLogSO>;
using cSystemGiftLog = cGrantLog<cSystemGiftLogSO>;
