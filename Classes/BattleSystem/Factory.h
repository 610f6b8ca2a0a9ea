#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <span>

/// Builds the member of a family of classes that a key names, from a table with one entry for each.
template <class Base, class Key, class... Arguments>
class cFactory
{
public:
    struct sEntry
    {
        Key Name;
        std::shared_ptr<Base> (*Make)(const Arguments&...);
    };

    template <class Class>
    static constexpr sEntry Entry(Key name)
    {
        return {name, [](const Arguments&... arguments) { return std::shared_ptr<Base>(new Class(arguments...)); }};
    }

    /// For classes that state their own `KEY`.
    template <class... Classes>
    static constexpr std::array<sEntry, sizeof...(Classes)> Table()
    {
        return {Entry<Classes>(Classes::KEY)...};
    }

    /// Empty for a key that the table does not list.
    static std::shared_ptr<Base> Create(std::span<const sEntry> table, Key name, const Arguments&... arguments)
    {
        const auto entry = std::ranges::find(table, name, &sEntry::Name);
        return entry != table.end() ? entry->Make(arguments...) : nullptr;
    }
};
