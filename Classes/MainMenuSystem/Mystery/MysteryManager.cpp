/*
 * Sells random weapons for money or coins. Opening the screen sorts the weapons that suit the
 * team's level into a god pool and a normal pool, and a draw picks from these, so they must be
 * filled before a random weapon can be given. A draw checks its conditions, gives a reserved or
 * rolled prize, takes the price, and ends in FinishDraw, which saves prize and player together.
 * Closing empties the pools but keeps the screen for the next opening.
 */
#include "Classes/MainMenuSystem/Mystery/MysteryManager.h"

#include "Classes/Data/Data.h"
#include "Classes/Data/EquationCenter.h"
#include "Classes/Data/TextKeys.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/GameSystem/Flow/FlowControlSystem.h"
#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Classes/MainMenuSystem/Mystery/MysteryResultUI.h"
#include "Classes/MainMenuSystem/Mystery/MysteryUI.h"
#include "Classes/MainMenuSystem/Odds.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Classes/Misc/InstalledFiles/InstalledFiles.h"
#include "Library/QVLib/Random.h"

using QVLib::cSingleton;

namespace
{

constexpr int MONEY_PRICE = 10;
constexpr int COIN_PRICE = 200;

// Content/Layouts/MysteryUI.xml states these odds and the guarantee.
constexpr float MONEY_WEAPON_CHANCE = 0.8025f;
// The bounds are cumulative, so a grade's chance is its bound less the one before: 59.84% fine,
// 16.46% rare and 3.95% god. The remaining 19.75% are cure charges. The last bound must equal the
// weapon chance, since the grade is rolled from 0 up to it.
constexpr sOdds<eWeaponType> MONEY_GRADE_ODDS[] = {
    {0.5984f, eWeaponType::Fine}, {0.763f, eWeaponType::Rare}, {MONEY_WEAPON_CHANCE, eWeaponType::God}};
// Cumulative as well: 76.34% common, 19.08% fine and 4.58% rare, with no god weapon and no cure
// charge.
constexpr sOdds<eWeaponType> COIN_GRADE_ODDS[] = {
    {0.7634f, eWeaponType::Common}, {0.9542f, eWeaponType::Fine}, {1.0f, eWeaponType::Rare}};
constexpr int MAX_MISFORTUNE = 30;

/// The weapon levels that are drawn from a team level upwards.
struct sLevelWindow
{
    unsigned FromTeamLevel;
    int Lowest;
    int Highest;
};

// Must stay sorted from the highest team level down, because the search stops at the first window
// that the team has reached.
constexpr sLevelWindow LEVEL_WINDOWS[] = {{25, 23, 25}, {23, 21, 25}, {21, 19, 23}, {19, 16, 21}, {16, 13, 19},
                                          {13, 10, 16}, {10, 10, 13}, {7, 7, 10},   {4, 4, 7},    {1, 1, 1}};

bool IsGodWeaponDue()
{
    return PlayerInfo().GetMysteryMisfortuneCount() >= MAX_MISFORTUNE;
}

/// Checked before a draw takes its price, since without it a draw would show nothing of what it gave.
bool HasResultScreen()
{
    return HasLayout("The shrine cannot draw", cMysteryResultUI::LayoutFile(), CharacterAndWeaponPictures());
}

/// Alerts the player when there is none.
bool RequireRoomForWeapon()
{
    // Equipped weapons do not count towards the limit. With a limit of 50, 49 spare weapons pass
    // and 50 do not. Even a draw that turns out to be a cure charge needs the room, as the prize
    // is not yet rolled.
    const auto spareWeapons = cSingleton<cWeaponManager>::Instance()->FindUnequippedWeapon();
    if (std::ssize(spareWeapons) < cSingleton<cEquationCenter>::Instance()->GetMaxWeaponCount())
        return true;
    ShowAlert(MAX_WEAPON_ALERT);
    return false;
}

}

void cMysteryManager::SetIsActive(bool isActive)
{
    if (isActive)
        Open();
    else
        Close();
}

bool cMysteryManager::RandomItem()
{
    if (!HasResultScreen() || !RequireRoomForWeapon() || !RequireMoney(MONEY_PRICE))
        return false;
    // The prize comes before the payment, so a draw that yields nothing costs nothing; that is why
    // the money is checked beforehand. A reservation replaces the roll and leaves the misfortune
    // counter alone.
    const bool isGiven = HasReservation() ? ClaimWeapon() : RandomMoneyPrize();
    if (!isGiven || !PlayerInfo().ModifyMoney(-MONEY_PRICE))
        return false;

    GetAnalyzer()->PurchaseProduct(PRODUCT_MONEY_MYSTERY, 1, MONEY_PRICE);
    FinishDraw();
    return true;
}

bool cMysteryManager::CoinRandomItem()
{
    if (!HasResultScreen() || !RequireRoomForWeapon() || !PlayerInfo().TryModifyCoin(-COIN_PRICE))
        return false;
    const bool isGiven = HasReservation() ? ClaimWeapon() : RandomWeapon(CoinRandomWeaponType());
    if (!isGiven || !PlayerInfo().ModifyCoin(-COIN_PRICE))
        return false;

    GetAnalyzer()->ItemUsed(PRODUCT_COIN_MYSTERY, 1);
    FinishDraw();
    return true;
}

// Either kind of draw may claim the reservation. ID 0 stands for none, so it is refused here, as
// is a missing grade, and an earlier reservation then stays. A valid call replaces it.
void cMysteryManager::ReservedWeapon(unsigned weaponDataID, eWeaponType grade)
{
    if (weaponDataID == 0 || grade == eWeaponType::None)
        return;
    _ReservedWeaponDataID = weaponDataID;
    _ReservedGrade = grade;
}

int cMysteryManager::GetMoneyRequirement() const
{
    return MONEY_PRICE;
}

int cMysteryManager::GetCoinRequirement() const
{
    return COIN_PRICE;
}

void cMysteryManager::Open()
{
    if (!_UI && HasLayout("The shrine cannot open", cMysteryUI::LayoutFile(), CharacterAndWeaponPictures()))
        _UI = cMysteryUI::Create(this);
    if (!_UI)
        return;
    // Sorted anew at each opening, since the team's level may have changed since the last one.
    GenerateWeapon();
    _Owner->GetContainerLayer()->addChild(_UI.get());
}

void cMysteryManager::Close()
{
    if (!_UI)
        return;
    _UI->Close();
    ClearWeapon();
    cSingleton<cFlowControlSystem>::Instance()->NotifyOnShowMainMenu();
}

void cMysteryManager::GenerateWeapon()
{
    ClearWeapon();
    const int teamLevel = PlayerInfo().GetTeamLevel();
    for (const auto& data : cSingleton<cWeaponManager>::Instance()->FindAllWeaponData())
    {
        if (CheckWeaponLevel(data->GetLevel(), teamLevel))
            (data->IsGod() ? _GodCandidates : _NormalCandidates).push_back(data);
    }
}

void cMysteryManager::ClearWeapon()
{
    _GodCandidates.clear();
    _NormalCandidates.clear();
}

// Team level 20 reaches the window from 19 and gets weapon levels 16 to 21; team level 3 gets
// level 1 alone. Team level 0 reaches no window, so no weapon suits it.
bool cMysteryManager::CheckWeaponLevel(int weaponLevel, int teamLevel)
{
    for (const sLevelWindow& window : LEVEL_WINDOWS)
    {
        if (static_cast<unsigned>(teamLevel) >= window.FromTeamLevel)
            return weaponLevel >= window.Lowest && weaponLevel <= window.Highest;
    }
    return false;
}

bool cMysteryManager::RandomMoneyPrize()
{
    const bool isWeapon = RandomItemType() == eItemType::Weapon;
    const eWeaponType grade = isWeapon ? RandomWeaponType() : eWeaponType::None;
    const bool isGiven = isWeapon ? RandomWeapon(grade) : RandomCureRemainder();
    if (!isGiven)
        return false;

    cGameInfo& player = PlayerInfo();
    // A cure charge has no grade and so counts as a miss too. At 30 misses the next rolled draw is
    // forced to be a god weapon, which sets the counter back to 0.
    player.SetMysteryMisfortuneCount(grade == eWeaponType::God ? 0 : player.GetMysteryMisfortuneCount() + 1);
    return true;
}

cMysteryManager::eItemType cMysteryManager::RandomItemType()
{
    const bool isWeapon = QVLib::RandomRange(0.0f, 1.0f) <= MONEY_WEAPON_CHANCE || IsGodWeaponDue();
    return isWeapon ? eItemType::Weapon : eItemType::CureCharge;
}

eWeaponType cMysteryManager::RandomWeaponType()
{
    const eWeaponType grade = FindOutcome(MONEY_GRADE_ODDS, QVLib::RandomRange(0.0f, MONEY_WEAPON_CHANCE));
    return IsGodWeaponDue() ? eWeaponType::God : grade;
}

eWeaponType cMysteryManager::CoinRandomWeaponType()
{
    return FindOutcome(COIN_GRADE_ODDS, QVLib::RandomRange(0.0f, 1.0f));
}

// Takes the weapon out of _Drawn, so that the next save does not write it again. After a cure
// charge there is none, and the player's row is saved alone.
void cMysteryManager::FinishDraw()
{
    if (_UI)
        _UI->Refresh();
    const auto drawn = std::exchange(_Drawn, nullptr);
    QVLib::QVData::RecordList changed = drawn ? drawn->GetRows() : QVLib::QVData::RecordList{};
    changed.push_back(PlayerInfo().GetRow());
    cData::Instance()->SaveAction(changed);
}

bool cMysteryManager::ClaimWeapon()
{
    // A failed gift keeps the reservation for the next draw.
    if (!GiveWeapon(_ReservedWeaponDataID, _ReservedGrade))
        return false;
    _ReservedWeaponDataID = 0;
    _ReservedGrade = eWeaponType::None;
    return true;
}

bool cMysteryManager::RandomWeapon(eWeaponType grade) const
{
    // Common, fine and rare weapons share the normal pool; the grade itself is applied when the
    // weapon is created. An empty pool fails the draw before the price is taken.
    const auto& candidates = grade == eWeaponType::God ? _GodCandidates : _NormalCandidates;
    if (candidates.empty())
        return false;
    const auto& data = *candidates[QVLib::RandomRange(0, static_cast<int>(candidates.size()) - 1)];
    return GiveWeapon(data->GetWeaponDataID(), grade);
}

bool cMysteryManager::RandomCureRemainder()
{
    if (!PlayerInfo().ModifyCureRemainder(1))
        return false;
    // The charge is already given here, so the draw succeeds even without a result screen.
    if (const auto result = cMysteryResultUI::Create())
    {
        result->RefreshCureRemainder();
        result->Show();
    }
    return true;
}

// Leaves the new weapon in _Drawn, from where FinishDraw saves it. When no weapon could be added,
// nothing is shown and _Drawn stays as it was.
bool cMysteryManager::GiveWeapon(unsigned weaponDataID, eWeaponType grade) const
{
    const cCreateWeaponInfo info(weaponDataID, grade, ePartyType::Player, /*isOwned=*/false);
    const auto weapon = cSingleton<cWeaponManager>::Instance()->AddWeapon(info);
    if (!weapon)
        return false;
    weapon->MarkOwned();
    _Drawn = weapon;
    ShowWeapon(weapon);
    return true;
}

void cMysteryManager::ShowWeapon(const std::shared_ptr<cWeapon>& weapon)
{
    if (const auto result = cMysteryResultUI::Create())
    {
        result->RefreshWeapon(weapon);
        result->Show();
    }
}
