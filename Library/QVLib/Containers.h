#pragma once

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace QVLib
{

/// The standard vector, except that indexing gives a pointer, which is null past the end.
template <class T>
class cVector : public std::vector<T>
{
    using Base = std::vector<T>;

public:
    using Base::Base;
    using Base::erase;

    cVector() = default;
    cVector(Base elements) : Base(std::move(elements)) {}

    T* at(std::size_t index) { return index < this->size() ? this->data() + index : nullptr; }
    const T* at(std::size_t index) const { return index < this->size() ? this->data() + index : nullptr; }
    T* operator[](std::size_t index) { return at(index); }
    const T* operator[](std::size_t index) const { return at(index); }

    bool erase(std::size_t index)
    {
        if (index >= this->size())
        {
            return false;
        }
        Base::erase(this->begin() + index);
        return true;
    }

    /// Calls bool(T&) on each element until it returns false.
    template <class Function>
    Function for_each(Function function)
    {
        std::find_if_not(this->begin(), this->end(), std::ref(function));
        return function;
    }

    /// Calls bool(unsigned index, const T&) on each element until it returns false.
    template <class Function>
    Function for_index(Function function) const
    {
        unsigned index = 0;
        std::find_if_not(this->begin(), this->end(), [&](const T& element) { return function(index++, element); });
        return function;
    }

    /// Removes the elements for which bool(T&) is true and returns their number.
    template <class Predicate>
    std::size_t remove_if(Predicate predicate)
    {
        return std::erase_if(*this, predicate);
    }
};

template <class T>
inline constexpr bool IsAddress = std::is_pointer_v<T>;

template <class T>
inline constexpr bool IsAddress<std::shared_ptr<T>> = true;

/// The standard hash map, except that a look-up gives a pointer; equal insertions give an equal order on every run.
template <class Key, class Value>
class cHashMap : public std::unordered_map<Key, Value>
{
    static_assert(!IsAddress<Key>, "The order decides random picks and ties, so key the map by an ID, not an address");

    using Base = std::unordered_map<Key, Value>;

public:
    using Base::Base;

    /// Returns false, and keeps the old value, when the key is present.
    bool insert(const Key& key, Value value) { return this->try_emplace(key, std::move(value)).second; }

    Value* find(const Key& key)
    {
        const auto entry = Base::find(key);
        return entry != this->end() ? &entry->second : nullptr;
    }

    const Value* find(const Key& key) const
    {
        const auto entry = Base::find(key);
        return entry != this->end() ? &entry->second : nullptr;
    }

    /// Calls bool(const Key&, Value&) on each entry until it returns false.
    template <class Function>
    Function for_each(Function function)
    {
        std::find_if_not(this->begin(), this->end(), [&](auto& entry) { return function(entry.first, entry.second); });
        return function;
    }

    /// Removes the entries for which bool(const Key&, Value&) is true and returns their number.
    template <class Predicate>
    std::size_t remove_if(Predicate predicate)
    {
        const std::size_t oldSize = this->size();
        for (auto entry = this->begin(); entry != this->end();)
        {
            entry = predicate(entry->first, entry->second) ? this->erase(entry) : std::next(entry);
        }
        return oldSize - this->size();
    }
};

template <class Key, class Value>
using cMap = std::map<Key, Value>;

/// The standard list, with the walk that the other containers have.
template <class T>
class cList : public std::list<T>
{
public:
    using std::list<T>::list;

    /// Calls bool(T&) on each element until it returns false.
    template <class Function>
    Function for_each(Function function)
    {
        std::find_if_not(this->begin(), this->end(), std::ref(function));
        return function;
    }
};

}
