#pragma once

#include "Classes/Data/Character.h"
#include "Tests/Support/MarketTest.h"

/// For the roster and the screens that it opens.
class cRosterTest : public cMarketTest
{
protected:
    static constexpr char ROSTER[] = "cBarrackCharacterListUI";
    static constexpr char ROSTER_DOOR[] = "OnBarrackCharacterListButtonClicked";

    /// Goes from the title by way of the main menu.
    static void OpenRoster(playtest::Driver& game);

    static cCharacter& Hero();
    /// Adds swordsmen of one rank, whom the lists show in the order of the returned IDs.
    static std::vector<unsigned> Recruit(int count, eRank rank = eRank::C);
    static std::shared_ptr<cCharacter> Find(unsigned characterID);

    /// The target of a character's entry in a list.
    static std::string Entry(unsigned characterID);
    static std::vector<unsigned> EntryIDs();
    /// Whether the entry lies wholly inside the list that holds it.
    static bool IsInView(unsigned characterID);
    static void DragListToItsEnd(playtest::Driver& game);
};
