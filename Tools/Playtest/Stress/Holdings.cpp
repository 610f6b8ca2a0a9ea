/*
 * Takes a snapshot of what the player owns, as a sorted map from a name to a line of text, and
 * checks one snapshot against others. ofThisGame fills the map from the loaded game's tables; text
 * and fromText carry it as plain text, for instance from one process to another. The expect
 * methods compare it with earlier or later snapshots and throw a Failure that lists the
 * differences. Purchases are compared by whether they are credited, the rest as text or as
 * numbers, so the format of each line matters to the code that reads it back.
 */
#include "Tools/Playtest/Stress/Holdings.h"

#include "Classes/BattleSystem/BattleCharacterSO.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/Data/PurchaseLog.h"
#include "Classes/Data/Weapon.h"
#include "Classes/GameSystem/Store/Store.h"
#include "Tools/Playtest/Driver/Failure.h"

#include <set>
#include <sstream>

namespace playtest
{

namespace
{

// Ends in a space, since the row's UID follows it: row 7 is kept as "purchase 7".
constexpr std::string_view purchasePrefix = "purchase ";
// Indexed by the number of the purchase's state, so the order must follow ePurchaseState. A state
// beyond the last name makes `at` throw.
constexpr std::array stateNames{"started", "verified", "credited", "notified"};

/// Each kind of money that the server grants: its ledger's rows, and the reward that waits for the main menu.
struct Grant
{
    const char* row;
    const char* waiting;
};
// The order counts: ofThisGame takes the first for the gift log and the second for the invite log.
// A waiting reward's name also begins with its row's name and a space, so searches by that prefix
// meet it too.
constexpr std::array grants{Grant{"gift", "gift waiting"}, Grant{"referral", "referral waiting"}};

bool isPurchase(const std::string& what)
{
    return what.starts_with(purchasePrefix);
}

// Gives every column as name=value followed by a space, so a change in any column changes the
// line. Real numbers are compared with the six decimals that std::to_string writes.
std::string describe(const QVLib::QVData::cDataObject& row,
                     const QVLib::cVector<QVLib::QVData::sDataStructure>& columns)
{
    using QVLib::QVData::eDataType;
    std::string values;
    for (const auto& column : columns)
    {
        values += std::string(column.name) + '=';
        if (column.type == eDataType::Integer)
            values += std::to_string(row.GetIntegerData(column.name));
        else if (column.type == eDataType::Real)
            values += std::to_string(row.GetRealData(column.name));
        else
            values += std::string(row.GetData(column.name));
        values += ' ';
    }
    return values;
}

template <class Row>
void listRows(std::map<std::string, std::string>& lines, const std::string& kind,
              const std::function<bool(const Row&)>& isHeld = nullptr)
{
    // Each row is kept under its kind and UID, such as "weapon 12". Without a filter all rows are
    // listed.
    for (const auto& row : cData::Instance()->Fetch<Row>())
    {
        if (!isHeld || isHeld(*row))
            lines[kind + ' ' + std::to_string(row->GetUID())] = describe(*row, Row::_Mapper.GetColumns());
    }
}

/// The skills that a battle made for its own units, and those of weapons that the player does not own: they go with the
/// battle.
struct sSkillsOfOthers
{
    std::set<unsigned> active;
    std::set<unsigned> passive;
};

sSkillsOfOthers findSkillsOfOthers()
{
    sSkillsOfOthers skills;
    // A unit with a character behind it is skipped, for its skills belong to that character. The
    // others give up their three active skills and their passive one.
    for (const auto& unit : cData::Instance()->Fetch<cBattleCharacterSO>())
    {
        if (unit->GetCharacterID() > 0)
            continue;
        for (const eActiveSkillType type :
             {eActiveSkillType::Status, eActiveSkillType::Super, eActiveSkillType::Ultimate})
            skills.active.insert(unit->Get<unsigned>(cBattleCharacterSO::GetSkillColumn(type)));
        skills.passive.insert(unit->GetPassiveSkillID());
    }
    // Weapons that are not owned are left out of the snapshot, so their skills have to be left out
    // too.
    for (const auto& weapon : cData::Instance()->Fetch<cWeaponSO>())
    {
        if (weapon->GetIsOwned())
            continue;
        skills.active.insert(weapon->GetNSkillID());
        skills.passive.insert(weapon->GetPSkillID());
    }
    return skills;
}

// Keeps the value alone, unlike listRows, because loggedSince adds these lines up as numbers.
template <class Row>
void listGrants(std::map<std::string, std::string>& lines, const std::string& kind)
{
    for (const auto& row : cData::Instance()->Fetch<Row>())
        lines[kind + ' ' + std::to_string(row->GetUID())] = std::to_string(row->template Get<std::int64_t>("Value"));
}

/// A purchase's line: its product, its state and the money logged.
struct PurchaseLine
{
    std::string product;
    int state = 0;
    std::int64_t value = 0;

    // Reads the first three words and ignores the state's name after them: "p 2 50 credited" gives
    // the product p, state 2 and value 50. A product's name must therefore hold no space.
    explicit PurchaseLine(const std::string& line) { std::istringstream(line) >> product >> state >> value; }

    /// A purchase that the server refused, or that was abandoned before anything was charged, is closed as notified
    /// with no money logged.
    bool isCredited() const { return state >= static_cast<int>(ePurchaseState::Credited) && value > 0; }
};

// A purchase that has no line counts as not credited.
bool isCredited(const std::map<std::string, std::string>& lines, const std::string& what)
{
    const auto line = lines.find(what);
    return line != lines.end() && PurchaseLine(line->second).isCredited();
}

// Compares everything but the purchases, word for word. A purchase may move on from started to
// verified without any money changing hands, so haveSameCredits judges those.
bool haveSameBalances(const std::map<std::string, std::string>& some, const std::map<std::string, std::string>& other)
{
    const auto balances = [](const auto& lines) {
        auto kept = lines;
        std::erase_if(kept, [](const auto& line) { return isPurchase(line.first); });
        return kept;
    };
    return balances(some) == balances(other);
}

/// Whether each purchase is credited here exactly when it is in the other.
bool haveSameCredits(const std::map<std::string, std::string>& some, const std::map<std::string, std::string>& other)
{
    const auto agrees = [&](const auto& line) {
        return !isPurchase(line.first) || isCredited(some, line.first) == isCredited(other, line.first);
    };
    // Both maps are walked, so that a purchase known to only one of them is compared as well. If
    // it is not credited there, the two still agree.
    return std::ranges::all_of(some, agrees) && std::ranges::all_of(other, agrees);
}

// The amount comes from the store's list and not from the log, which makes it an independent
// measure for the bought total.
std::int64_t amountOf(const std::string& product)
{
    const auto found = GetStore()->FindProduct(product);
    if (!found)
        throw Failure("a purchase of the unknown product " + product + " is credited");
    return found->GetAmount();
}

}

Holdings Holdings::ofThisGame()
{
    Holdings holdings;
    auto& lines = holdings._lines;
    // Without the player's row there is nothing to compare, so this fails rather than report
    // zeros.
    const auto purse = FindGameInfo();
    if (!purse)
        throw Failure("the game has no player's row");
    lines["coin"] = std::to_string(purse->GetCoin());
    lines["gems"] = std::to_string(purse->GetMoney());
    lines["bought"] = std::to_string(purse->GetPurchaseMoney());
    lines["gift waiting"] = std::to_string(purse->GetSystemReward());
    lines["referral waiting"] = std::to_string(purse->GetReferralReward());
    lines["team level"] = std::to_string(purse->GetTeamLevel());
    lines["referral claimed"] = std::to_string(purse->GetIsReferralClaimed());

    // Each number is followed by a space, as in "1 2 3 ", which expectNoLossSince relies on when
    // it searches for a level.
    std::string cleared;
    for (const auto& level : cData::Instance()->Fetch<cLevelSO>())
    {
        if (level->GetIsClear())
            cleared += std::to_string(level->GetLevelID()) + ' ';
    }
    lines["cleared"] = cleared;

    listRows<cCharacterSO>(lines, "character");
    listRows<cWeaponSO>(lines, "weapon", [](const cWeaponSO& weapon) { return weapon.GetIsOwned(); });
    // Found before the skills are listed, since both filters below look them up.
    const sSkillsOfOthers others = findSkillsOfOthers();
    listRows<cActiveSkillSO>(lines, "active skill", [&others](const cActiveSkillSO& skill) {
        return skill.GetHostPartyType() == ePartyType::Player && !others.active.contains(skill.GetUID());
    });
    listRows<cPassiveSkillSO>(lines, "passive skill", [&others](const cPassiveSkillSO& skill) {
        return skill.GetHostPartyType() == ePartyType::Player && !others.passive.contains(skill.GetUID());
    });
    listGrants<cSystemGiftLogSO>(lines, grants[0].row);
    listGrants<cInviteRewardLogSO>(lines, grants[1].row);
    for (const auto& row : cData::Instance()->Fetch<cPurchaseLogSO>())
    {
        // By its row, since the store names each transaction afresh.
        const cPurchaseLog log(row);
        // The number of the state is what PurchaseLine reads back; the name at the end makes the
        // line readable in a failure.
        lines[std::string(purchasePrefix) + std::to_string(row->GetUID())] =
            std::string(log.GetProductID()) + ' ' + std::to_string(static_cast<int>(log.GetState())) + ' ' +
            std::to_string(log.GetValue()) + ' ' + stateNames.at(static_cast<std::size_t>(log.GetState()));
    }
    return holdings;
}

// Undoes text(). A line is split at its first tab, and one without a tab is skipped, so a name
// must hold no tab and neither part a line break.
Holdings Holdings::fromText(std::string_view text)
{
    Holdings holdings;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);)
    {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos)
            holdings._lines[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return holdings;
}

std::string Holdings::text() const
{
    std::string text;
    for (const auto& [what, held] : _lines)
        text += what + '\t' + held + '\n';
    return text;
}

// Balances and credits must both match the same snapshot. A save with the coins from before the
// action and the purchase credited after it matches neither and fails.
void Holdings::expectBeforeOrAfter(const Holdings& before, const Holdings& after) const
{
    for (const Holdings* legitimate : {&before, &after})
    {
        if (haveSameBalances(_lines, legitimate->_lines) && haveSameCredits(_lines, legitimate->_lines))
            return;
    }
    throw Failure("the save holds neither what was there before the action nor what it gave:" +
                  std::string("\n  as against before:") + differencesFrom(before) +
                  "\n  as against after:" + differencesFrom(after));
}

// Stricter than expectBeforeOrAfter: once the gains were on the screen, the state from before no
// longer passes.
void Holdings::expectAllThatWasShown(const Holdings& after) const
{
    if (!haveSameBalances(_lines, after._lines) || !haveSameCredits(_lines, after._lines))
        throw Failure("the save lacks what the action had shown that it gave:" + differencesFrom(after));
}

void Holdings::expectNoLossSince(const Holdings& earlier) const
{
    std::vector<std::string> losses;
    // Only values that should never fall are checked. Coins and gems are left out, as spending
    // lowers them.
    for (const char* what : {"team level", "bought"})
    {
        if (number(what) < earlier.number(what))
            losses.push_back(std::string(what) + " " + std::to_string(number(what)) + ", down from " +
                             std::to_string(earlier.number(what)));
    }
    std::istringstream cleared(earlier._lines.contains("cleared") ? earlier._lines.at("cleared") : "");
    for (std::string level; cleared >> level;)
    {
        // The spaces on both sides keep level 1 from being found in 11: " 1 " does not occur in "
        // 11 12 ".
        if (!_lines.contains("cleared") || (' ' + _lines.at("cleared")).find(' ' + level + ' ') == std::string::npos)
            losses.push_back("level " + level + " is no longer cleared");
    }
    for (const auto& [what, held] : earlier._lines)
    {
        const bool isLedger = isPurchase(what) || std::ranges::any_of(grants, [&](const Grant& grant) {
                                  return what.starts_with(std::string(grant.row) + ' ');
                              });
        if (!isLedger)
            continue;
        const auto now = _lines.find(what);
        // A ledger's row may be added but not vanish, and a purchase's state may rise but not
        // fall. Other changes to a row are not reported here.
        if (now == _lines.end())
            losses.push_back(what + " is gone");
        else if (isPurchase(what) && PurchaseLine(now->second).state < PurchaseLine(held).state)
            losses.push_back(what + " went back from " + held + " to " + now->second);
    }
    if (!losses.empty())
        throw Failure("the save lost what had been committed:" + listOf(losses));
}

// Checks that each sum of money rose by what its own ledger gained since: the bought total by the
// purchases newly credited, each waiting reward by its new rows.
void Holdings::expectLedgersBalancedSince(const Holdings& earlier) const
{
    std::vector<std::string> faults;
    std::int64_t credited = 0;
    std::string purchases;
    for (const auto& [what, product] : newlyCredited(earlier))
    {
        credited += amountOf(product);
        purchases += "\n    " + what + ": " + _lines.at(what);
    }
    if (number("bought") - earlier.number("bought") != credited)
        faults.push_back("the bought total went from " + std::to_string(earlier.number("bought")) + " to " +
                         std::to_string(number("bought")) + ", but the purchases credited since come to " +
                         std::to_string(credited) + ":" + purchases);

    for (const Grant& grant : grants)
    {
        const std::int64_t logged = loggedSince(earlier, grant.row);
        const std::int64_t waiting = number(grant.waiting);
        // Paid out, the waiting reward starts again from nothing.
        const bool wasPaidOut = waiting < earlier.number(grant.waiting) + logged && waiting <= logged;
        // With 50 waiting earlier and 7 logged since, 57 is right. So is anything from 0 to 7, as
        // the 50 may have been paid out before or between the new rows; 20 fits neither case and
        // is a fault.
        if (waiting - earlier.number(grant.waiting) != logged && !wasPaidOut)
            faults.push_back(std::string(grant.row) + " rows of " + std::to_string(logged) +
                             " were logged since, but " + grant.waiting + " went from " +
                             std::to_string(earlier.number(grant.waiting)) + " to " + std::to_string(waiting));
    }
    if (!faults.empty())
        throw Failure("the ledgers do not match the money:" + listOf(faults));
}

// Holds only for a span in which no gems were spent and none were earned outside the ledgers, as
// those of an action with earnsGems are.
void Holdings::expectMoneyOfLedgersSince(const Holdings& earlier) const
{
    // Paying out a reward moves it from waiting to gems and leaves the sum alone: 100 gems with 50
    // waiting and 150 gems with none both come to 150.
    const auto money = [](const Holdings& holdings) {
        std::int64_t money = holdings.number("gems");
        for (const Grant& grant : grants)
            money += holdings.number(grant.waiting);
        return money;
    };
    // Here a purchase counts with the value in its log line, where expectLedgersBalancedSince
    // takes the store's amount.
    std::int64_t logged = 0;
    for (const auto& [what, product] : newlyCredited(earlier))
        logged += PurchaseLine(_lines.at(what)).value;
    for (const Grant& grant : grants)
        logged += loggedSince(earlier, grant.row);
    if (money(*this) - money(earlier) != logged)
        throw Failure("the gems, paid out and waiting, went from " + std::to_string(money(earlier)) + " to " +
                      std::to_string(money(*this)) + ", but the ledgers logged " + std::to_string(logged) +
                      " since:" + differencesFrom(earlier));
}

// Every purchase must have reached the last state, refused and abandoned ones included, since
// these are closed as notified too. A snapshot without purchases passes.
void Holdings::expectPurchasesFinished() const
{
    std::vector<std::string> unfinished;
    for (const auto& [what, held] : _lines)
    {
        if (isPurchase(what) && PurchaseLine(held).state != static_cast<int>(ePurchaseState::Notified))
            unfinished.push_back(what + ": " + held);
    }
    if (!unfinished.empty())
        throw Failure("purchases are left unfinished:" + listOf(unfinished));
}

std::int64_t Holdings::loggedSince(const Holdings& earlier, std::string_view grant) const
{
    std::int64_t logged = 0;
    for (const auto& [what, value] : _lines)
    {
        // Only rows that the earlier snapshot lacks are added. The waiting reward shares the
        // prefix and is kept out by being in the earlier snapshot, which must therefore be a full
        // one.
        if (what.starts_with(std::string(grant) + ' ') && !earlier._lines.contains(what))
            logged += std::stoll(value);
    }
    return logged;
}

// A missing line counts as 0. One that does not start with a number makes std::stoll throw, so
// this is only for the lines that hold a single number.
std::int64_t Holdings::number(const std::string& what) const
{
    const auto line = _lines.find(what);
    return line == _lines.end() ? 0 : std::stoll(line->second);
}

// Maps each purchase credited now but not earlier to its product. One that stood in the earlier
// snapshot as merely started is included, not just new rows.
std::map<std::string, std::string> Holdings::newlyCredited(const Holdings& earlier) const
{
    std::map<std::string, std::string> credited;
    for (const auto& [what, held] : _lines)
    {
        if (isPurchase(what) && PurchaseLine(held).isCredited() && !isCredited(earlier._lines, what))
            credited[what] = PurchaseLine(held).product;
    }
    return credited;
}

std::string Holdings::differencesFrom(const Holdings& other) const
{
    std::string differences;
    const auto describeLine = [](const auto& lines, const std::string& what) {
        const auto line = lines.find(what);
        return line == lines.end() ? std::string("none") : line->second;
    };
    // The names of both snapshots together, so that a line present in only one is reported, with
    // "none" for the other.
    std::set<std::string> keys;
    for (const auto* lines : {&_lines, &other._lines})
    {
        for (const auto& line : *lines)
            keys.insert(line.first);
    }
    for (const std::string& what : keys)
    {
        const std::string here = describeLine(_lines, what);
        const std::string there = describeLine(other._lines, what);
        // A difference reads like "gems: 150 (not 100)", with this snapshot's value first.
        if (here != there)
            differences += "\n    " + what + ": " + here + " (not " + there + ")";
    }
    // Begins with a space because the callers append it straight after a colon.
    return differences.empty() ? " the same" : differences;
}

}
