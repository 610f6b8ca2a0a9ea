/*
 * Supplies the analyzer behind the interface, whose methods here all do nothing, and builds the
 * event names that differ from level to level. Callers can therefore report at any point without
 * first asking whether analysis is on.
 */
#include "Classes/GameSystem/Platform/Analyzer.h"

#include "Library/QVLib/Format.h"

using QVLib::cBasicString;

namespace
{

/// The analyzer of this platform, which reports nothing.
class cAnalysisManager : public IAnalyzer
{
public:
    void SetUp() override {}
    void Login() override {}
    void Logout() override {}
    void UpdateLevel(int) override {}
    void ChargeRequest(const cBasicString&, const cBasicString&, double, eChargeType, double,
                       const cBasicString&) override
    {
    }
    void ChargeSuccess(const cBasicString&) override {}
    void PurchaseProduct(const cBasicString&, int, float) override {}
    void ItemUsed(const cBasicString&, int) override {}
    void BattleStart(unsigned) override {}
    void BattleWin(unsigned) override {}
    void BattleLose(unsigned) override {}
    void BattleQuit(unsigned) override {}
    void BattleNotContinue(unsigned) override {}
    void LogEvent(const cBasicString&) override {}
    void LogEvent(const cBasicString&, const Parameters&) override {}
};

}

std::shared_ptr<IAnalyzer> GetAnalyzer()
{
    // Made on the first call and shared from then on, so that all callers get the same analyzer;
    // C++ makes sure that this happens once even across threads.
    static const auto analyzer = std::make_shared<cAnalysisManager>();
    return analyzer;
}

cBasicString GetCharacterDieEventName(unsigned levelID)
{
    // Level 12 gives "character_die_12".
    return QVLib::MakeFormatString("character_die_%d", levelID);
}

cBasicString GetBattleRankCountEventName(unsigned levelID)
{
    // Level 3 gives "battle_rank_count_3", with no padding of the number.
    return QVLib::MakeFormatString("battle_rank_count_%d", levelID);
}

cBasicString GetBattleClassCountEventName(unsigned levelID)
{
    return QVLib::MakeFormatString("battle_class_count_%d", levelID);
}

cBasicString GetManualEndTurnName(unsigned levelID)
{
    return QVLib::MakeFormatString("manual_end_turn_%d", levelID);
}
