/*
 * Implements the conditions that win or lose a battle, and the factory that makes them from a type
 * code. A condition with parameters turns their texts into members in ReadParams, and Check then
 * compares these with the present units, map areas, clock or loss counts. Conditions keep no
 * progress of their own, so an answer can change from one call to the next. cOutcome binds a
 * condition to one result and one code, which lets the same condition serve for victory and for
 * defeat. The parameters have to be set before the first check, or the defaults decide.
 */
#include "Classes/BattleSystem/BattleChecker/BattleChecker.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/Factory.h"
#include "Classes/Data/BattleCheckerInfo.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/StatisticManager.h"

#include <algorithm>

namespace
{

using Params = cBattleCheckerParamInfo;
using Texts = QVLib::cVector<QVLib::cBasicString>;

Texts WithoutEmpty(Texts texts)
{
    // Parameters left empty are not tags. If they stayed in the list, the checks would look up a
    // unit for each of them.
    std::erase(texts, "");
    return texts;
}

QVLib::sPoint2D<int> ReadCell(const QVLib::cBasicString& x, const QVLib::cBasicString& y)
{
    return {QVLib::StringToInt(x), QVLib::StringToInt(y)};
}

ePartyType ReadParty(const QVLib::cBasicString& text)
{
    // The number is cast without a range check, so the level data must hold a valid value of the
    // enum.
    return static_cast<ePartyType>(QVLib::StringToInt(text));
}

/// None of the tagged units is left.
class cKillCharacterChecker : public cBattleChecker
{
    using cBattleChecker::cBattleChecker;

    void ReadParams(const Params& params) override
    {
        _Tags = WithoutEmpty({params.param1, params.param2, params.param3, params.param4});
    }

    bool Check() override
    {
        // A tag counts as gone when no unit answers to it, whether the unit fell or never entered.
        // With two tags, losing one unit is not enough. An empty list holds at once, since all_of
        // is true for no elements.
        return std::ranges::all_of(_Tags, [](const auto& tag) { return !BattleCharacters().FindBattleCharacter(tag); });
    }

    Texts _Tags;
};

/// No enemy is left.
class cNoEnemyChecker : public cBattleChecker
{
    using cBattleChecker::cBattleChecker;
    bool Check() override { return BattleCharacters().GetPartySize(ePartyType::Enemy) == 0; }
};

/// The tagged unit stands on a cell.
class cCharacterReachChecker : public cBattleChecker
{
    using cBattleChecker::cBattleChecker;

    void ReadParams(const Params& params) override
    {
        _Tag = params.param1;
        _Cell = ReadCell(params.param2, params.param3);
    }

    bool Check() override
    {
        const auto character = BattleCharacters().FindBattleCharacter(_Tag);
        // The unit is tested first, because the lookup gives null once it has left the battle; the
        // condition then does not hold.
        return character && character->GetPosition() == _Cell;
    }

    QVLib::cBasicString _Tag;
    QVLib::sPoint2D<int> _Cell;
};

/// The clock has made so many passes.
class cElapsedTickChecker : public cBattleChecker
{
    using cBattleChecker::cBattleChecker;
    void ReadParams(const Params& params) override { _Passes = QVLib::StringToInt(params.param1); }
    // At least, not exactly: with a parameter of 20 the condition holds at 20 and also at 23, so
    // it is not missed when no check falls on pass 20 itself.
    bool Check() override { return GetBattleSystem()->GetLevel()->GetTimeTick() >= _Passes; }

    int _Passes = 0;
};

/// Some unit of a party stands on a cell.
class cPartyReachChecker : public cBattleChecker
{
    using cBattleChecker::cBattleChecker;

    void ReadParams(const Params& params) override
    {
        _Party = ReadParty(params.param1);
        _Cell = ReadCell(params.param2, params.param3);
    }

    bool Check() override
    {
        const auto members = BattleCharacters().FindBattleCharacter(_Party);
        // The projection calls GetPosition through each shared pointer, so the list must hold no
        // null. A party without units gives a count of 0 and does not hold.
        return std::ranges::count(members, _Cell, &cBattleCharacter::GetPosition) > 0;
    }

    ePartyType _Party = ePartyType::Player;
    QVLib::sPoint2D<int> _Cell;
};

/// Every tagged unit stands in an area.
class cCharacterReachAreaChecker : public cBattleChecker
{
    using cBattleChecker::cBattleChecker;

    void ReadParams(const Params& params) override
    {
        _Tags = WithoutEmpty({params.param1, params.param2, params.param3});
        _AreaName = params.param4;
    }

    // Stricter than the party version below: all the tagged units have to be in the area at the
    // same moment, and one that has left the battle keeps the condition from holding.
    bool Check() override
    {
        const auto map = GetBattleSystem()->GetBattleMapManager();
        return std::ranges::all_of(_Tags, [&](const auto& tag) {
            const auto character = BattleCharacters().FindBattleCharacter(tag);
            // The map knows units by ID, not by tag, so the tag is resolved to a unit first.
            return character && map->GetStandingName(character->GetBattleCharacterID()) == _AreaName;
        });
    }

    Texts _Tags;
    QVLib::cBasicString _AreaName;
};

/// So many units of a party stand in an area.
class cPartyReachAreaChecker : public cBattleChecker
{
    using cBattleChecker::cBattleChecker;

    void ReadParams(const Params& params) override
    {
        _Party = ReadParty(params.param1);
        _Count = QVLib::StringToInt(params.param2);
        _AreaName = params.param3;
    }

    bool Check() override
    {
        const auto map = GetBattleSystem()->GetBattleMapManager();
        // With a count of 2, one unit in the area is too few, while two or three will do. A count
        // of 0 holds even when the area is empty.
        return map->GetSameGridNameBattleCharaterCount(_AreaName, _Party) >= _Count;
    }

    ePartyType _Party = ePartyType::Player;
    int _Count = 0;
    QVLib::cBasicString _AreaName;
};

/// Always holds: a script adds it to end the battle with this turn.
class cImmediateChecker : public cBattleChecker
{
    using cBattleChecker::cBattleChecker;
    bool Check() override { return true; }
};

/// The main character has left the battle.
class cMainGoneChecker : public cBattleChecker
{
    using cBattleChecker::cBattleChecker;

    bool Check() override
    {
        const auto gameInfo = FindGameInfo();
        // Without a game info there is no main character to look for, and the answer is no rather
        // than a defeat.
        return gameInfo && !BattleCharacters().FindBattleCharacter(gameInfo->GetMainBattleCharacterID());
    }
};

/// Each of the classes has lost a unit, on either side.
class cKillClassChecker : public cBattleChecker
{
    using cBattleChecker::cBattleChecker;

    void ReadParams(const Params& params) override
    {
        _ClassIDs = {QVLib::StringToInt(params.param1), QVLib::StringToInt(params.param2),
                     QVLib::StringToInt(params.param3), QVLib::StringToInt(params.param4)};
        // An ID of 0 stands for an unused parameter. Left in, it would demand a loss in class 0 as
        // well.
        std::erase(_ClassIDs, 0);
    }

    bool Check() override
    {
        // Parameters 3, 7, 0, 0 leave the classes 3 and 7. If the player has lost a unit of class
        // 3 and the enemy one of class 7, both entries are met and the condition holds. One loss
        // per class is enough, so a class named twice asks for nothing more.
        return std::ranges::all_of(_ClassIDs, [](int classID) {
            return Statistics().GetClassDieCount(classID, ePartyType::Player) > 0 ||
                   Statistics().GetClassDieCount(classID, ePartyType::Enemy) > 0;
        });
    }

    QVLib::cVector<int> _ClassIDs;
};

/// A condition that ends the battle one way, under the code by which scripts ask for it.
template <class Condition, eBattleCheckerAttr Attr, eBattleCheckerType Type>
class cOutcome : public Condition
{
public:
    static constexpr eBattleCheckerType KEY = Type;

    // Supplies the result and the code from the template arguments, so that every outcome can be
    // built from the same three arguments. The five-argument call works because each condition
    // inherits the constructor of cBattleChecker.
    cOutcome(cBattleSystem* battle, const QVLib::cBasicString& name, const QVLib::cBasicString& descKey)
        : Condition(battle, Attr, Type, name, descKey)
    {
    }
};

using enum eBattleCheckerAttr;
using enum eBattleCheckerType;

using cKillCharacterWinChecker = cOutcome<cKillCharacterChecker, Win, KillCharacterWin>;
using cKillAllEnemyChecker = cOutcome<cNoEnemyChecker, Win, KillAllEnemy>;
using cCharacterReachWinChecker = cOutcome<cCharacterReachChecker, Win, CharacterReachWin>;
using cElapsedTickWinChecker = cOutcome<cElapsedTickChecker, Win, ElapsedTickWin>;
using cPartyReachWinChecker = cOutcome<cPartyReachChecker, Win, PartyReachWin>;
using cCharacterReachAreaWinChecker = cOutcome<cCharacterReachAreaChecker, Win, CharacterReachAreaWin>;
using cPartyReachAreaWinChecker = cOutcome<cPartyReachAreaChecker, Win, PartyReachAreaWin>;
using cImmediateWinChecker = cOutcome<cImmediateChecker, Win, ImmediateWin>;
using cKillCharacterLoseChecker = cOutcome<cKillCharacterChecker, Lose, KillCharacterLose>;
using cKillMainLoseChecker = cOutcome<cMainGoneChecker, Lose, KillMainLose>;
using cElapsedTickLoseChecker = cOutcome<cElapsedTickChecker, Lose, ElapsedTickLose>;
using cImmediateLoseChecker = cOutcome<cImmediateChecker, Lose, ImmediateLose>;
using cKillClassLoseChecker = cOutcome<cKillClassChecker, Lose, KillClassLose>;

using Checkers = cFactory<cBattleChecker, eBattleCheckerType, cBattleSystem*, QVLib::cBasicString, QVLib::cBasicString>;

// A new outcome needs its entry here besides its alias; otherwise the factory finds no class for
// its code and gives back an empty pointer.
constexpr auto CHECKERS =
    Checkers::Table<cKillCharacterWinChecker, cKillAllEnemyChecker, cCharacterReachWinChecker, cElapsedTickWinChecker,
                    cPartyReachWinChecker, cCharacterReachAreaWinChecker, cPartyReachAreaWinChecker,
                    cImmediateWinChecker, cKillCharacterLoseChecker, cKillMainLoseChecker, cElapsedTickLoseChecker,
                    cImmediateLoseChecker, cKillClassLoseChecker>();

}

cBattleChecker::cBattleChecker(cBattleSystem* battle, eBattleCheckerAttr attr, eBattleCheckerType type,
                               QVLib::cBasicString name, QVLib::cBasicString descKey)
    : _Attr(attr), _Type(type), _Name(std::move(name)), _DescKey(std::move(descKey)), _BattleSystem(battle)
{
}

// The result tells only whether there were parameters, not whether their texts made sense. On null
// the members keep their initial values.
bool cBattleChecker::SetCustomParams(const ParamsPtr& params)
{
    if (params)
        ReadParams(*params);
    return params != nullptr;
}

std::shared_ptr<cBattleChecker> BattleCheckerFactory(eBattleCheckerType type, cBattleSystem* battle,
                                                     const QVLib::cBasicString& name,
                                                     const QVLib::cBasicString& descKey)
{
    // The new checker has not read any parameters yet; the caller passes them on through
    // SetCustomParams.
    return Checkers::Create(CHECKERS, type, battle, name, descKey);
}
