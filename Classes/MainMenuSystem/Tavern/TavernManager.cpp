/*
 * Sells recruits in batches for coin or money and shows them on a result screen. A purchase passes
 * through Enlist in a fixed order: check the roster and the funds, report, generate the
 * characters, charge for those that were made, save, then reveal. Class and weapon come from a
 * reserved queue or else the tavern table, and the rank from its queue, a script hook or fixed
 * odds. Opening creates both screens, and no purchase goes through before that. The last currency
 * and count are kept so that the offer can be repeated.
 */
#include "Classes/MainMenuSystem/Tavern/TavernManager.h"

#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/ClassDataManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/EquationCenter.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/StatisticManager.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/GameSystem/Flow/FlowControlSystem.h"
#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Classes/MainMenuSystem/Odds.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Classes/MainMenuSystem/Tavern/TavernAnimUI.h"
#include "Classes/MainMenuSystem/Tavern/TavernScript.h"
#include "Classes/MainMenuSystem/Tavern/TavernUI.h"
#include "Classes/Misc/InstalledFiles/InstalledFiles.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Library/QVLib/Random.h"

#include <algorithm>
#include <iterator>
#include <optional>

using QVLib::cSingleton;

namespace
{

constexpr char TAVERN_SCRIPT[] = "Script/tavern.zem";
constexpr char WHAT_STOPS[] = "The tavern cannot open";

// Content/Layouts/TavernUI.xml states these prices and the odds of the ranks.
constexpr unsigned COIN_PRICE = 300;
constexpr float COIN_BATCH_RATE = 0.666f;
constexpr unsigned MONEY_PRICE = 6;
constexpr float MONEY_BATCH_RATE = 0.87f;

// Each number is the upper bound of a running total, so A has 7.49%, B 0.4493 - 0.0749 = 37.44%
// and C the remaining 55.07%.
constexpr sOdds<eRank> COIN_RANK_ODDS[] = {{0.0749f, eRank::A}, {0.4493f, eRank::B}, {1.0f, eRank::C}};
// By the same reading SSR has 2.24%, SR 4.48%, R 37.31% and A 55.97%.
constexpr sOdds<eRank> MONEY_RANK_ODDS[] = {
    {0.0224f, eRank::SSR}, {0.0672f, eRank::SR}, {0.4403f, eRank::R}, {1.0f, eRank::A}};

/// Indices into the tavern table of cEquationCenter.
constexpr sOdds<int> ENTRY_ODDS[] = {{0.3448f, 0}, {0.5173f, 1}, {0.5862f, 2}, {0.6552f, 3}, {0.8966f, 4}, {1.0f, 5}};
constexpr int MAX_OF_A_KIND = 2;

float Roll()
{
    return static_cast<float>(QVLib::RandomCanonical());
}

// The rate applies from two recruits upwards, and the fraction is cut off: five for money are 30 *
// 0.87 = 26.1, so 26, and five for coin are 1500 * 0.666 = 999.
int GetBatchPrice(unsigned count, unsigned unitPrice, float batchRate)
{
    const unsigned fullPrice = count * unitPrice;
    return count > 1 ? static_cast<int>(static_cast<float>(fullPrice) * batchRate) : static_cast<int>(fullPrice);
}

// A hook that yields no number counts as None, which ChooseRank turns into a draw from the fixed
// odds.
int AskRankHook(engine::LuaFunction hook)
{
    return engine::LuaEngine::instance().callForNumber(hook).value_or(static_cast<int>(eRank::None));
}

template <class Value>
std::optional<Value> TakeFront(QVLib::cVector<Value>& queue)
{
    if (queue.empty())
        return std::nullopt;
    // Copied, because erasing the element would leave a reference to it invalid.
    const Value front = queue.front();
    queue.erase(queue.begin());
    return front;
}

bool IsRosterFull()
{
    const auto characters = cSingleton<cCharacterManager>::Instance()->FindAllCharacters();
    return std::ssize(characters) >= cSingleton<cEquationCenter>::Instance()->GetMaxCharacterCount();
}

cStatisticManager& Statistics()
{
    return *cSingleton<cStatisticManager>::Instance();
}

}

cTavernManager::cTavernManager(cMainMenuSystem* owner)
    : _Owner(owner), _Launcher(std::make_shared<cTavernScriptLauncher>(this, TAVERN_SCRIPT))
{
}

void cTavernManager::SetIsActive(bool isActive)
{
    if (isActive)
        Open();
    else
        Close();
}

int cTavernManager::GetCoinRequirement(unsigned count) const
{
    return GetBatchPrice(count, COIN_PRICE, COIN_BATCH_RATE);
}

int cTavernManager::GetMoneyRequirement(unsigned count) const
{
    return GetBatchPrice(count, MONEY_PRICE, MONEY_BATCH_RATE);
}

int cTavernManager::GetCoinScriptRank() const
{
    return AskRankHook(_CoinRankHook);
}

int cTavernManager::GetMoneyScriptRank() const
{
    return AskRankHook(_MoneyRankHook);
}

QVLib::cVector<int> cTavernManager::RandomIndexArray(unsigned count) const
{
    QVLib::cVector<int> indices;
    // Six entries at two each allow 12; for 13 the loop below would never end.
    if (count > std::size(ENTRY_ODDS) * MAX_OF_A_KIND)
        return indices;

    while (indices.size() < count)
    {
        const int index = FindOutcome(ENTRY_ODDS, Roll());
        // A third draw of an entry is thrown away and rolled again: for five, the draws 0, 0, 0,
        // 4, 1, 4 give 0, 0, 4, 1, 4.
        if (std::ranges::count(indices, index) < MAX_OF_A_KIND)
            indices.push_back(index);
    }
    return indices;
}

namespace
{

/// Its script, its screens, and the pictures of the recruits that it shows, checked before a recruit is paid for.
InstalledFiles TavernFiles()
{
    InstalledFiles files{{eFileKind::Script, TAVERN_SCRIPT},
                         {eFileKind::Layout, cTavernUI::LayoutFile()},
                         {eFileKind::Layout, cTavernAnimUI::LayoutFile()}};
    const InstalledFiles pictures = CharacterAndWeaponPictures();
    files.insert(files.end(), pictures.begin(), pictures.end());
    return files;
}

}

void cTavernManager::Open()
{
    if (!_UI && !HasInstalledFiles(WHAT_STOPS, TavernFiles()))
        return;
    // Without its script the tavern would hire at ranks that nobody chose. One put back since the main menu was made
    // has not been run.
    if (!_Launcher->HasReadAll())
        return ShowDamagedFile(WHAT_STOPS, TAVERN_SCRIPT);
    if (!_ResultUI)
        _ResultUI = cTavernAnimUI::Create(this);
    // The main screen is made only once the result screen exists, so wherever _UI is set,
    // _ResultUI can be used without a test. A screen that failed to load is tried again at the
    // next opening.
    if (_ResultUI && !_UI)
        _UI = cTavernUI::Create(this);
    if (_UI)
        _Owner->GetContainerLayer()->addChild(_UI.get());
}

void cTavernManager::Close()
{
    if (!_UI)
        return;
    _UI->Close();
    _ResultUI->Close();
    cSingleton<cFlowControlSystem>::Instance()->NotifyOnShowMainMenu();
}

bool cTavernManager::Enlist(eCurrency currency, unsigned count)
{
    if (!_UI || !CanEnlist(currency, count))
        return false;

    ReportEnlistment(currency, count);
    const Batch batch = GenerateBatch(currency, count);
    // Charges for the recruits made, not for the number asked: if one of five fails, the money
    // price is that of four, 24 * 0.87 = 20.88, so 20. This never exceeds the price that CanEnlist
    // checked.
    if (batch.empty() || !Pay(currency, static_cast<unsigned>(batch.size())))
        return false;
    // Collected after the payment, so that the statistics, the reduced purse and the new recruits
    // reach one SaveAction together.
    QVLib::QVData::RecordList changed = Statistics().GetRows();
    changed.push_back(PlayerInfo().GetRow());
    for (const auto& recruit : batch)
        std::ranges::copy(recruit->GetRows(), std::back_inserter(changed));
    cData::Instance()->SaveAction(changed);

    // Set before ShowResult, which prices the next offer from them.
    _LastCurrency = currency;
    _LastCount = count;
    _UI->RefreshGameInfo();
    ShowResult(batch);
    return true;
}

int cTavernManager::GetPrice(eCurrency currency, unsigned count) const
{
    return currency == eCurrency::Money ? GetMoneyRequirement(count) : GetCoinRequirement(count);
}

bool cTavernManager::CanEnlist(eCurrency currency, unsigned count) const
{
    if (IsRosterFull())
    {
        ShowAlert(MAX_CHARACTER_ALERT);
        return false;
    }
    const int price = GetPrice(currency, count);
    return currency == eCurrency::Money ? RequireMoney(price) : PlayerInfo().TryModifyCoin(-price);
}

void cTavernManager::ReportEnlistment(eCurrency currency, unsigned count) const
{
    const auto analyzer = GetAnalyzer();
    const auto logCounts = [&](const char* batchEvent, const char* totalEvent, int total) {
        analyzer->LogEvent(batchEvent, {{"count", NumberText(count)}});
        analyzer->LogEvent(totalEvent, {{"total_count", NumberText(total)}});
    };

    if (currency == eCurrency::Coin)
    {
        logCounts(ANALYSIS_COIN_ENLIST, ANALYSIS_TOTAL_COIN_ENLIST, Statistics().GetCoinEnlistCount());
        analyzer->ItemUsed(PRODUCT_COIN_TAVERN, static_cast<int>(count));
        return;
    }
    logCounts(ANALYSIS_MONEY_ENLIST, ANALYSIS_TOTAL_MONEY_ENLIST, Statistics().GetMoneyEnlistCount());
    // The unit price below divides by the count.
    if (count == 0)
        return;
    // Integer division: five for 26 are reported at 5 each.
    const unsigned unitPrice = static_cast<unsigned>(GetMoneyRequirement(count)) / count;
    analyzer->PurchaseProduct(PRODUCT_MONEY_TAVERN, static_cast<int>(count), static_cast<float>(unitPrice));
}

cTavernManager::Batch cTavernManager::GenerateBatch(eCurrency currency, unsigned count)
{
    Batch batch;
    for (const int index : RandomIndexArray(count))
    {
        const auto recruit =
            currency == eCurrency::Money ? GenerateMoneyCharacter(index) : GenerateCoinCharacter(index);
        // A recruit that could not be made is left out, so the batch may be shorter than the
        // count, or empty.
        if (recruit)
            batch.push_back(recruit);
    }
    return batch;
}

bool cTavernManager::Pay(eCurrency currency, unsigned count)
{
    const int price = GetPrice(currency, count);
    return currency == eCurrency::Money ? PlayerInfo().ModifyMoney(-price) : PlayerInfo().ModifyCoin(-price);
}

void cTavernManager::ShowResult(const Batch& batch)
{
    // The screen may still be up when the offer is repeated; closing it first lets its onExit
    // empty the slots before they are filled again.
    _ResultUI->Close();
    _ResultUI->SetCharacterList(batch);
    _Owner->GetContainerLayer()->addChild(_ResultUI.get());

    // The raw pointer keeps the screen from owning itself through its own handler. Clearing the
    // handler first makes the notice go out once for each result.
    _ResultUI->SetEndAnimationHandler([screen = _ResultUI.get()] {
        screen->SetEndAnimationHandler(nullptr);
        cSingleton<cFlowControlSystem>::Instance()->NotifyOnTavernFinished();
    });
    _ResultUI->SetEnlistAgainPrice(GetPrice(_LastCurrency, _LastCount), _LastCurrency == eCurrency::Money);
    _ResultUI->SetIsEnableEnlistAgain(!_IsEnlistAgainSuspended);
    // A suspension covers one result, so it is dropped after it has been read.
    _IsEnlistAgainSuspended = false;
}

std::shared_ptr<cCharacter> cTavernManager::GenerateCoinCharacter(int index)
{
    auto recruit = GenerateCharacter(eCurrency::Coin, index);
    // Marked one by one, after the rank is chosen, so a rank hook that asks for the count sees the
    // earlier recruits of the batch but not its own.
    if (recruit)
        Statistics().MarkCoinEnlist();
    return recruit;
}

std::shared_ptr<cCharacter> cTavernManager::GenerateMoneyCharacter(int index)
{
    auto recruit = GenerateCharacter(eCurrency::Money, index);
    if (recruit)
        Statistics().MarkMoneyEnlist();
    return recruit;
}

std::shared_ptr<cCharacter> cTavernManager::GenerateCharacter(eCurrency currency, int index)
{
    const auto table = cSingleton<cEquationCenter>::Instance()->GetRandomCharacterInfos();
    const auto* entry = table[index];
    // Returning before the queues are touched keeps the reservations for the next recruit.
    if (!entry)
        return nullptr;

    const unsigned classID = TakeFront(_ReservedClassIDs).value_or((*entry)->classID);
    const auto weapon = CreateWeapon(TakeFront(_ReservedWeaponDataIDs).value_or((*entry)->weaponDataID));
    if (!weapon)
        return nullptr;

    auto recruit = CreateCharacter(classID, ChooseRank(currency), weapon->GetWeaponID());
    // The weapon had to be made first for its ID, and without its character nobody would hold it.
    if (!recruit)
        cSingleton<cWeaponManager>::Instance()->RemoveWeapon(weapon->GetWeaponID());
    return recruit;
}

eRank cTavernManager::ChooseRank(eCurrency currency)
{
    const bool isMoney = currency == eCurrency::Money;
    // A reserved rank is used up even if it lies outside C to SSR, and then the odds decide
    // without the script being asked.
    std::optional<eRank> wanted = TakeFront(_ReservedRanks);
    if (!wanted)
        wanted = static_cast<eRank>(isMoney ? GetMoneyScriptRank() : GetCoinScriptRank());
    if (*wanted >= eRank::C && *wanted <= eRank::SSR)
        return *wanted;
    return isMoney ? FindOutcome(MONEY_RANK_ODDS, Roll()) : FindOutcome(COIN_RANK_ODDS, Roll());
}

std::shared_ptr<cWeapon> cTavernManager::CreateWeapon(unsigned weaponDataID) const
{
    const cCreateWeaponInfo info(weaponDataID, eWeaponType::Common, ePartyType::Player, /*isOwned=*/true);
    return cSingleton<cWeaponManager>::Instance()->AddWeapon(info);
}

std::shared_ptr<cCharacter> cTavernManager::CreateCharacter(unsigned classID, eRank rank, unsigned weaponID) const
{
    // Null here makes GenerateCharacter take the weapon back.
    if (!cSingleton<cClassDataManager>::Instance()->FindClassData(classID))
        return nullptr;

    QVLib::cBasicString name1;
    QVLib::cBasicString name2;
    cLanguageManager::Instance()->GenerateCharacterName(name1, name2);
    const cCreateCharacterInfo info(classID, name1, name2, rank, PlayerInfo().GetTeamLevel(), weaponID, "");
    return cSingleton<cCharacterManager>::Instance()->AddCharacter(info);
}
