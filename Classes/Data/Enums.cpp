/*
 * Translates between the enums that ranks, parties, skills, classes and path searches use, and
 * answers small questions about them. The functions share no state, but some build on one another:
 * PowerToRank takes its bounds from RankToPower, and SkillTargetToPartyTarget turns the owner's
 * view into sides that IsPartyTargetMatch can then test candidates against. Values without a case
 * of their own fall to a neutral result such as None, not to an error.
 */
#include "Classes/Data/Enums.h"

int RankToPower(eRank rank)
{
    return static_cast<int>(rank);
}

// Checks the range before the cast: 5 gives SSR, while -1 and 6 give None.
eRank PowerToRank(int power)
{
    const bool isRank = power >= RankToPower(eRank::C) && power <= RankToPower(eRank::SSR);
    return isRank ? static_cast<eRank>(power) : eRank::None;
}

ePathType MoveToPathType(eMoveType moveType)
{
    switch (moveType)
    {
    case eMoveType::Walk:
        return ePathType::MoveWalk;
    case eMoveType::Fly:
        return ePathType::MoveFly;
    // Keeps the Move bit without Walk or Fly.
    default:
        return ePathType::Move;
    }
}

ePathType SkillTargetingTypeToPathType(eSkillTargetingType targetingType)
{
    switch (targetingType)
    {
    case eSkillTargetingType::Direct:
        return ePathType::TargetingWalk;
    case eSkillTargetingType::Indirect:
        return ePathType::TargetingFly;
    default:
        return ePathType::Targeting;
    }
}

// A cast would not do: Player is 1 as a party but 16 as a path party.
ePathParty PartyToPathParty(ePartyType party)
{
    switch (party)
    {
    case ePartyType::Player:
        return ePathParty::Player;
    case ePartyType::Enemy:
        return ePathParty::Enemy;
    default:
        return ePathParty::None;
    }
}

bool IsPartyPathPartyFriend(ePartyType party, ePathParty pathParty)
{
    return (party == ePartyType::Player && pathParty == ePathParty::Player) ||
           (party == ePartyType::Enemy && pathParty == ePathParty::Enemy);
}

// Not the negation of the friend test: with None on either side both are false.
bool IsPartyPathPartyEnemy(ePartyType party, ePathParty pathParty)
{
    return (party == ePartyType::Player && pathParty == ePathParty::Enemy) ||
           (party == ePartyType::Enemy && pathParty == ePathParty::Player);
}

ePartyTargetType SkillTargetToPartyTarget(eSkillTargetType target, ePartyType ownerParty)
{
    // Decided before the owner's party is looked at, so Self also holds for an owner without a
    // side.
    if (target == eSkillTargetType::Self)
        return ePartyTargetType::Self;
    if (ownerParty != ePartyType::Player && ownerParty != ePartyType::Enemy)
        return ePartyTargetType::None;

    const bool isOwnedByPlayer = ownerParty == ePartyType::Player;
    switch (target)
    {
    case eSkillTargetType::Own:
        return isOwnedByPlayer ? ePartyTargetType::Player : ePartyTargetType::Enemy;
    case eSkillTargetType::Opposing:
        return isOwnedByPlayer ? ePartyTargetType::Enemy : ePartyTargetType::Player;
    case eSkillTargetType::Both:
        return ePartyTargetType::Both;
    default:
        return ePartyTargetType::None;
    }
}

bool IsPartyTargetMatch(ePartyTargetType target, ePartyType candidateParty, unsigned actorID, unsigned candidateID)
{
    if (target == ePartyTargetType::Self)
        return actorID == candidateID;
    // Player is 1, Enemy 2 and Both 3, so Both & Enemy gives 2, a match; a candidate without a
    // side gives 0. Self is 4 and shares no bit with a party, hence the comparison of IDs above.
    return (static_cast<int>(target) & static_cast<int>(candidateParty)) != 0;
}

bool CheckEquipablity(std::uint64_t classTypeMask, eClassType classType)
{
    // A mask of 18 admits Swordsman (2) and Knight (16) but not Priest (4). All is a bit of its
    // own, not the sum of the others.
    return (classTypeMask & static_cast<std::uint64_t>(classType)) != 0;
}

eWeaponModelType GetWeaponModelType(eClassType classType)
{
    switch (classType)
    {
    case eClassType::General:
    case eClassType::Swordsman:
        return eWeaponModelType::Sword;
    case eClassType::Priest:
        return eWeaponModelType::Mace;
    case eClassType::Knight:
        return eWeaponModelType::Lance;
    case eClassType::Wizard:
        return eWeaponModelType::Staff;
    case eClassType::Archer:
        return eWeaponModelType::Bow;
    case eClassType::Infantry:
        return eWeaponModelType::Bastard;
    // Wingman ends here, as does a value that combines several classes.
    default:
        return eWeaponModelType::None;
    }
}

eAttrType GetWeaponMainAttrType(eWeaponModelType modelType)
{
    switch (modelType)
    {
    case eWeaponModelType::Sword:
    case eWeaponModelType::Lance:
    case eWeaponModelType::Bow:
    case eWeaponModelType::Bastard:
        return eAttrType::Str;
    case eWeaponModelType::Mace:
        return eAttrType::Men;
    case eWeaponModelType::Staff:
        return eAttrType::Mag;
    default:
        return eAttrType::None;
    }
}
