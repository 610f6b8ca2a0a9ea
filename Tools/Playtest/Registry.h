#pragma once

#include <map>
#include <string>

namespace playtest
{

/// Entering an item under a name is all that a file does to add it, so that no list of them has to be kept.
template <class Item>
class Registered
{
public:
    Registered(const std::string& name, Item item) { items().emplace(name, std::move(item)); }

    static const std::map<std::string, Item>& all() { return items(); }

private:
    static std::map<std::string, Item>& items()
    {
        static std::map<std::string, Item> items;
        return items;
    }
};

}
