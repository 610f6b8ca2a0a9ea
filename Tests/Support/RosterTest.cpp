/*
 * Drives the roster screen for tests. Recruit makes characters and returns their IDs, and Entry
 * turns an ID into a target by its place among the entries now shown, whose tags hold the IDs.
 * That place is looked up at each call, so a target goes stale once the list changes its order.
 */
#include "Tests/Support/RosterTest.h"

#include "Classes/Data/CharacterManager.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Engine/Widget/ScrollView.h"
#include "Tools/Playtest/Driver/Company.h"

namespace
{

constexpr unsigned SWORDSMAN = 21;

engine::ScrollView& List()
{
    return *screen::find<engine::ScrollView>();
}

}

void cRosterTest::OpenRoster(playtest::Driver& game)
{
    // What the test set up is saved, as the game would have saved it, before the player acts.
    playtest::company::saveWhatWaits();
    game.tap("cTitleScreen > OnClicked");
    game.waitFor("cMainMenu");
    game.wait(0.5f);
    game.tap(ROSTER_DOOR);
}

cCharacter& cRosterTest::Hero()
{
    return *Find(GameInfo().GetMainCharacterID());
}

std::vector<unsigned> cRosterTest::Recruit(int count, eRank rank)
{
    GameInfo().SetTeamLevel(playtest::company::teamLevel);
    std::vector<unsigned> ids(static_cast<std::size_t>(count));
    for (unsigned& id : ids)
        id = playtest::company::recruit(SWORDSMAN, rank)->GetCharacterID();
    return ids;
}

std::shared_ptr<cCharacter> cRosterTest::Find(unsigned characterID)
{
    return PlayerCharacters().FindCharacter(characterID);
}

std::string cRosterTest::Entry(unsigned characterID)
{
    const std::vector<unsigned> ids = EntryIDs();
    // An ID that is not shown gives the number of entries as its index, one past the last: with
    // three entries, cCharacterItemUI[3].
    return "cCharacterItemUI[" + std::to_string(std::ranges::find(ids, characterID) - ids.begin()) + "]";
}

std::vector<unsigned> cRosterTest::EntryIDs()
{
    std::vector<unsigned> ids;
    for (const engine::Node* entry : screen::findAll("cCharacterItemUI"))
        ids.push_back(static_cast<unsigned>(entry->tag()));
    return ids;
}

bool cRosterTest::IsInView(unsigned characterID)
{
    const engine::Node& entry = *screen::find(Entry(characterID));
    const float distance = std::abs(screen::centreOf(entry).y - screen::centreOf(List()).y);
    // In a view 300 high, the centre of an entry 100 high may lie up to 100 from the view's
    // centre, plus one point of slack.
    return distance <= (List().viewSize().height - entry.contentSize().height) / 2 + 1;
}

void cRosterTest::DragListToItsEnd(playtest::Driver& game)
{
    const engine::Point centre = screen::centreOf(List());
    const engine::Point reach{0, List().viewSize().height / 3};
    // Each drag covers two thirds of the view's height. A container of 900 in a view of 300 takes
    // five drags of 200, as left runs through 900, 700, 500, 300 and 100.
    for (float left = List().containerSize().height; left > 0; left -= 2 * reach.y)
        game.drag(centre - reach, centre + reach, 4);
    game.wait(1);
}
