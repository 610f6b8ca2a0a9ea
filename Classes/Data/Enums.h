#pragma once

#include <cstdint>

/// How gifted a character is, lowest first.
enum class eRank
{
    None = -1,
    C,
    B,
    A,
    R,
    SR,
    SSR
};

/// The family of a class; one bit each, so that families combine into masks.
enum class eClassType
{
    None = 0,
    General = 1,
    Swordsman = 2,
    Priest = 4,
    Wingman = 8,
    Knight = 16,
    Wizard = 32,
    Archer = 64,
    Infantry = 128,
    /// Stands for "every class" in the list filters; no class has this type.
    All = 0x10000
};

/// One attribute of a character or a weapon.
enum class eAttrType
{
    None,
    Str,
    Def,
    Tec,
    Mag,
    Men,
    Sta
};

/// A side of the battle.
enum class ePartyType
{
    None,
    Player,
    Enemy
};

/// The units that a skill may hit: a bit set of `ePartyType`, or the acting unit alone.
enum class ePartyTargetType
{
    None,
    Player,
    Enemy,
    Both,
    Self
};

/// The target of a skill as its owner sees it.
enum class eSkillTargetType
{
    None,
    Own,
    Opposing,
    Both,
    Self
};

/// How a class crosses the map.
enum class eMoveType
{
    Walk,
    Fly
};

/// Whether walls stop the reach of a skill (direct) or not (indirect).
enum class eSkillTargetingType
{
    Direct,
    Indirect
};

/// The grade of a weapon; `Epic` has a name but no art and is never handed out.
enum class eWeaponType
{
    None = -1,
    Common,
    Fine,
    Rare,
    Epic,
    God
};

/// What a weapon looks like, which also decides who carries it.
enum class eWeaponModelType
{
    None = -1,
    Sword = 2,
    Mace,
    Ring,
    Lance,
    Staff,
    Bow,
    Bastard
};

/// The kind of a path search, as a bit set, and the markers of a found path's two ends.
enum class ePathType : std::uint32_t
{
    None = 0,
    Walk = 0x1,
    Fly = 0x2,
    Move = 0x10000,
    MoveWalk = Move | Walk,
    MoveFly = Move | Fly,
    Targeting = 0x20000,
    TargetingWalk = Targeting | Walk,
    TargetingFly = Targeting | Fly,
    Start = 0x10000000,
    Destination = 0x20000000
};

/// A side of the battle as the path search sees it.
enum class ePathParty : std::uint32_t
{
    None = 0,
    Player = 16,
    Enemy = 32
};

/// The slot that an active skill fills; the normal skill comes with the weapon.
enum class eActiveSkillType
{
    Normal,
    Status,
    Super,
    Ultimate
};

/// What an active skill does to those it hits; `Life` heals.
enum class eActiveSkillHitType
{
    None,
    Physical,
    Magical,
    Mixed,
    Life
};

/// Whether a battle condition ends the battle in victory or defeat.
enum class eBattleCheckerAttr
{
    Win,
    Lose
};

/// The kind of a battle condition, as scripts name it and the save stores it.
enum class eBattleCheckerType
{
    KillCharacterWin = 1001,
    KillAllEnemy = 1002,
    CharacterReachWin = 1003,
    ElapsedTickWin = 1004,
    PartyReachWin = 1005,
    CharacterReachAreaWin = 1006,
    PartyReachAreaWin = 1007,
    ImmediateWin = 1008,
    KillCharacterLose = 2001,
    KillMainLose = 2002,
    ElapsedTickLose = 2004,
    ImmediateLose = 2008,
    KillClassLose = 2009
};

int RankToPower(eRank rank);
/// `eRank::None` for a number that is no rank.
eRank PowerToRank(int power);

ePathType MoveToPathType(eMoveType moveType);
ePathType SkillTargetingTypeToPathType(eSkillTargetingType targetingType);
ePathParty PartyToPathParty(ePartyType party);
bool IsPartyPathPartyFriend(ePartyType party, ePathParty pathParty);
bool IsPartyPathPartyEnemy(ePartyType party, ePathParty pathParty);

ePartyTargetType SkillTargetToPartyTarget(eSkillTargetType target, ePartyType ownerParty);
bool IsPartyTargetMatch(ePartyTargetType target, ePartyType candidateParty, unsigned actorID, unsigned candidateID);

bool CheckEquipablity(std::uint64_t classTypeMask, eClassType classType);
eWeaponModelType GetWeaponModelType(eClassType classType);
eAttrType GetWeaponMainAttrType(eWeaponModelType modelType);
