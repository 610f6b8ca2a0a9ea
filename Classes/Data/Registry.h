#pragma once

#include "Library/QVLib/Containers.h"

#include <algorithm>
#include <functional>
#include <memory>

// What every manager does with its map of shared records.

/// Says whether the first goes before the second; an empty one leaves the order alone.
template <class T>
using Comparison = std::function<bool(const std::shared_ptr<T>&, const std::shared_ptr<T>&)>;

template <class Key, class T>
std::shared_ptr<T> FindShared(const QVLib::cHashMap<Key, std::shared_ptr<T>>& map, const std::type_identity_t<Key>& key)
{
    const auto* found = map.find(key);
    return found ? *found : nullptr;
}

template <class Key, class T>
QVLib::cVector<std::shared_ptr<T>> CollectShared(const QVLib::cHashMap<Key, std::shared_ptr<T>>& map)
{
    QVLib::cVector<std::shared_ptr<T>> values;
    values.reserve(map.size());
    for (const auto& entry : map)
        values.push_back(entry.second);
    return values;
}

template <class T>
QVLib::cVector<std::shared_ptr<T>> SortShared(QVLib::cVector<std::shared_ptr<T>> values,
                                              const Comparison<T>& comparison)
{
    if (comparison)
        std::stable_sort(values.begin(), values.end(), comparison);
    return values;
}

/// Has the next save delete the record's row, and forgets the record. False when the map does not hold it.
template <class T>
bool RemoveShared(QVLib::cHashMap<unsigned, std::shared_ptr<T>>& map, unsigned id)
{
    const auto record = FindShared(map, id);
    if (!record)
        return false;
    record->MarkZombie();
    map.erase(id);
    return true;
}
