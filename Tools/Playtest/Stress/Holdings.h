#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace playtest
{

/// What a player has that a crash could take away: purses, progress, company, armoury, skills and the ledgers of bought
/// and granted money. Read from the game's records, it is what the save holds once they have all been saved.
class Holdings
{
public:
    /// Those of the running game.
    static Holdings ofThisGame();
    /// Undoes text().
    static Holdings fromText(std::string_view text);
    /// One line for each thing held.
    std::string text() const;

    /// Fails unless these are the holdings before an action or those after it, in every quantity, with each purchase
    /// credited exactly when its money is there. A purchase that is only under way may stand in either.
    void expectBeforeOrAfter(const Holdings& before, const Holdings& after) const;
    /// Fails unless these are the holdings after an action, in every quantity: for a save that a kill left once the
    /// action had shown what it gave.
    void expectAllThatWasShown(const Holdings& after) const;
    /// Fails when what never goes down has: the team level, the cleared levels, the bought total, and the rows of the
    /// ledgers and their states.
    void expectNoLossSince(const Holdings& earlier) const;
    /// Fails unless every purchase credited since is in the bought total, and every gift and referral reward logged
    /// since is in its waiting reward, or has been paid out.
    void expectLedgersBalancedSince(const Holdings& earlier) const;

    /// Fails unless the gems, paid out and waiting, grew by exactly the money of the purchases credited since and of
    /// the gifts and referral rewards logged since: for a stretch in which nothing was bought with gems.
    void expectMoneyOfLedgersSince(const Holdings& earlier) const;
    /// Fails while a purchase is unfinished: not yet credited, or the store not yet told.
    void expectPurchasesFinished() const;
    /// The purchases that are credited here and were not in the earlier holdings.
    std::size_t countCreditedSince(const Holdings& earlier) const { return newlyCredited(earlier).size(); }

    bool operator==(const Holdings&) const = default;

private:
    std::int64_t number(const std::string& what) const;
    /// What the ledger of a grant holds beyond the earlier holdings.
    std::int64_t loggedSince(const Holdings& earlier, std::string_view grant) const;
    /// The products of the purchases that are credited here and were not in the earlier holdings.
    std::map<std::string, std::string> newlyCredited(const Holdings& earlier) const;
    std::string differencesFrom(const Holdings& other) const;

    /// By what is held: "gems", "character 4", "purchase T-17" and so on.
    std::map<std::string, std::string> _lines;
};

}
