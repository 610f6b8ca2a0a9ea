/*
 * Names the tables and columns of the three money ledgers, and writes the outcome of a
 * verification into a purchase row.
 */
#include "Classes/Data/PurchaseLog.h"

sPurchaseLogSOMapper::sPurchaseLogSOMapper()
    : sStorageObjectMapper("`data`.`purchase_log`",
                           {Text("TransactionID"), Text("VerifyTime"), Text("ProductID"), Integer("Value"),
                            Integer("State"), Integer("ErrorCode"), Integer("IsInvite"), Integer("Gain")})
{
}

sInviteRewardLogSOMapper::sInviteRewardLogSOMapper()
    : sStorageObjectMapper("`data`.`invite_reward_log`", {Integer("Value"), Text("Time")})
{
}

sSystemGiftLogSOMapper::sSystemGiftLogSOMapper()
    : sStorageObjectMapper("`data`.`system_gift_log`", {Integer("Value"), Text("Time")})
{
}

// Leaves the state alone and does not save; cPurchaseLogManager::LogVerified does both afterwards,
// so that outcome and state go out in one save.
void cPurchaseLog::LogVerified(int errorCode, bool isInvite, int gain)
{
    _Row->Set("ErrorCode", errorCode);
    _Row->Set("IsInvite", isInvite);
    _Row->Set("Gain", gain);
}
