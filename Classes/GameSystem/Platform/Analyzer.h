/*
 * Sets the vocabulary for reporting what players do: fixed event and product names, the interface
 * that takes the reports, and functions for event names that carry a level's ID. Code that reports
 * gets the analyzer from GetAnalyzer and passes it these names, so it does not depend on the class
 * that stands behind the interface.
 */
#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/String.h"

#include <memory>

// Names of events, as plain character arrays that convert to the string type where LogEvent takes
// them. Being inline, each is one object shared by all the sources that include this header.
inline constexpr char ANALYSIS_STORY_START[] = "story_start";
inline constexpr char ANALYSIS_STORY_FINISH[] = "story_finish";
inline constexpr char ANALYSIS_LEVEL_0[] = "level_0";
inline constexpr char ANALYSIS_SKIP_LEVEL_0[] = "skip_level_0";
inline constexpr char ANALYSIS_TITLE_SCREEN[] = "title_screen";
inline constexpr char ANALYSIS_START_BATTLE[] = "start_battle";
inline constexpr char ANALYSIS_FIRST_START_BATTLE[] = "first_start_battle";
inline constexpr char ANALYSIS_WIN_BATTLE[] = "win_battle";
inline constexpr char ANALYSIS_FIRST_WIN_BATTLE[] = "first_win_battle";
inline constexpr char ANALYSIS_LOSE_BATTLE[] = "lose_battle";
inline constexpr char ANALYSIS_QUIT_BATTLE[] = "quit_battle";
inline constexpr char ANALYSIS_LEARN_ACTIVE_SKILL[] = "learn_active_skill";
inline constexpr char ANALYSIS_LEARN_PASSIVE_SKILL[] = "learn_passive_skill";
inline constexpr char ANALYSIS_OPEN_IAP[] = "open_iap";
inline constexpr char ANALYSIS_TRY_PURCHASE_IAP[] = "try_purchase_iap";
inline constexpr char ANALYSIS_IAP_PURCHASED[] = "iap_purchased";
// The text does not follow the constant's name: it has no "iap" in it.
inline constexpr char ANALYSIS_IAP_INVITE_PURCHASED[] = "invite_purchased";
inline constexpr char ANALYSIS_MONEY_ENLIST[] = "money_enlist";
inline constexpr char ANALYSIS_COIN_ENLIST[] = "coin_enlist";
inline constexpr char ANALYSIS_TOTAL_MONEY_ENLIST[] = "total_money_enlist";
inline constexpr char ANALYSIS_TOTAL_COIN_ENLIST[] = "total_coin_enlist";
inline constexpr char ANALYSIS_FIRE_CHARACTER[] = "fire_character";
inline constexpr char ANALYSIS_MONEY_CURE[] = "money_cure";
inline constexpr char ANALYSIS_UPGRADE_ACTIVE_SKILL[] = "upgrade_active_skill";
inline constexpr char ANALYSIS_UPGRADE_PASSIVE_SKILL[] = "upgrade_passive_skill";
inline constexpr char ANALYSIS_REVIVE_CHARACTER[] = "revive_character";
inline constexpr char ANALYSIS_BATTLE_FIRST_RESULT[] = "battle_first_result";
inline constexpr char ANALYSIS_BATTLE_NOT_CONTINUE[] = "battle_not_continue";
inline constexpr char ANALYSIS_RATING[] = "rating";

// Names of products rather than events, written in mixed case, unlike the event names above.
inline constexpr char PRODUCT_MONEY_RESTORE[] = "MoneyRestore";
inline constexpr char PRODUCT_COIN_RESTORE[] = "CoinRestore";
inline constexpr char PRODUCT_ITEM_RESTORE[] = "ItemRestore";
inline constexpr char PRODUCT_CURE[] = "Cure";
inline constexpr char PRODUCT_MONEY_MYSTERY[] = "MoneyMystery";
inline constexpr char PRODUCT_COIN_MYSTERY[] = "CoinMystery";
inline constexpr char PRODUCT_MONEY_TAVERN[] = "MoneyTavern";
inline constexpr char PRODUCT_COIN_TAVERN[] = "CoinTavern";

/// The payment channel of a charge.
enum class eChargeType
{
    // The number is written out, so that it stays 3 even if another channel is put before it.
    GooglePlay = 3
};

/// Where the game reports what players do.
class IAnalyzer
{
public:
    using Parameters = QVLib::cHashMap<QVLib::cBasicString, QVLib::cBasicString>;

    // Lets an analyzer be destroyed correctly through a pointer to this interface.
    virtual ~IAnalyzer() = default;

    // This method and those below are pure, so one that is added here also needs a body in each
    // analyzer, or that class can no longer be created.
    virtual void SetUp() = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void UpdateLevel(int teamLevel) = 0;
    // The order ID ties the request to its outcome: ChargeSuccess receives nothing else, so an
    // analyzer that needs the cost or the product at that point has to remember them from here.
    virtual void ChargeRequest(const QVLib::cBasicString& orderID, const QVLib::cBasicString& currency, double cost,
                               eChargeType type, double amount, const QVLib::cBasicString& productID) = 0;
    virtual void ChargeSuccess(const QVLib::cBasicString& orderID) = 0;
    virtual void PurchaseProduct(const QVLib::cBasicString& product, int count, float price) = 0;
    virtual void ItemUsed(const QVLib::cBasicString& item, int count) = 0;
    virtual void BattleStart(unsigned levelID) = 0;
    virtual void BattleWin(unsigned levelID) = 0;
    virtual void BattleLose(unsigned levelID) = 0;
    virtual void BattleQuit(unsigned levelID) = 0;
    virtual void BattleNotContinue(unsigned levelID) = 0;
    virtual void LogEvent(const QVLib::cBasicString& name) = 0;
    // For an event with details, each a pair of texts; numbers have to be turned into text first.
    virtual void LogEvent(const QVLib::cBasicString& name, const Parameters& parameters) = 0;
};

/// Never empty.
std::shared_ptr<IAnalyzer> GetAnalyzer();

// These names are built at run time because the level's ID is their last part, which gives each
// level an event of its own.
QVLib::cBasicString GetCharacterDieEventName(unsigned levelID);
QVLib::cBasicString GetBattleRankCountEventName(unsigned levelID);
QVLib::cBasicString GetBattleClassCountEventName(unsigned levelID);
QVLib::cBasicString GetManualEndTurnName(unsigned levelID);
