#pragma once

#include <cstddef>

/// A row of a table of odds: its outcome takes the rolls up to its bound that no earlier row has taken.
template <class Outcome>
struct sOdds
{
    float Bound;
    Outcome Result;
};

template <class Outcome, std::size_t Count>
Outcome FindOutcome(const sOdds<Outcome> (&table)[Count], float roll)
{
    for (const auto& row : table)
        if (roll <= row.Bound)
            return row.Result;
    return table[Count - 1].Result;
}
