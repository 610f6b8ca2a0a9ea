#pragma once

#include "Tests/Support/ScriptedGameTest.h"

#include <map>

class cMysteryManager;
class cTavernManager;

/// The game between battles, with a purse to spend in the tavern and at the shrine.
class cMarketTest : public cScriptedGameTest
{
protected:
    struct sPurse
    {
        std::int64_t Coin = 0;
        std::int64_t Money = 0;

        bool operator==(const sPurse&) const = default;
        friend void PrintTo(const sPurse& purse, std::ostream* out) { *out << purse.Coin << " and " << purse.Money; }
    };

    /// Each takes a game that has loaded, gives the player that purse, and goes by way of the main menu.
    static void VisitTavern(playtest::Driver& game, sPurse purse);
    static void VisitShrine(playtest::Driver& game, sPurse purse, int teamLevel = 1);

    static sPurse Purse();
    static void SetPurse(sPurse purse);
    static int CountCharacters();
    static int CountSpareWeapons();

    static cTavernManager& Tavern();
    static cMysteryManager& Mystery();

    /// Expects these outcomes and no others, each within four standard deviations of its share.
    template <class Outcome>
    static void ExpectShares(const std::vector<Outcome>& draws, const std::map<Outcome, double>& shares)
    {
        const double total = static_cast<double>(draws.size());
        for (const auto& [outcome, share] : shares)
        {
            const double seen = static_cast<double>(std::ranges::count(draws, outcome)) / total;
            EXPECT_NEAR(seen, share, 4 * std::sqrt(share * (1 - share) / total)) << static_cast<int>(outcome);
        }
        EXPECT_TRUE(std::ranges::all_of(draws, [&](Outcome outcome) { return shares.contains(outcome); }));
    }

    static void EnterMainMenu(playtest::Driver& game, sPurse purse, int teamLevel);
};
