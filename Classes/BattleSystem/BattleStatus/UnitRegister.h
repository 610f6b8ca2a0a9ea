#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/String.h"

#include <memory>

/// Named objects by unit. They are visited in the order of their arrival, since that order decides the random draws.
template <class T>
class cUnitRegister
{
public:
    using Ptr = std::shared_ptr<T>;

    Ptr Find(unsigned unitID, const QVLib::cBasicString& name) const
    {
        const auto entry = std::ranges::find_if(
            _Entries, [&](const sEntry& candidate) { return candidate.UnitID == unitID && candidate.Name == name; });
        return entry != _Entries.end() ? entry->Object : nullptr;
    }

    /// `make` may answer with an empty pointer, which is not kept.
    template <class Factory>
    Ptr FindOrMake(unsigned unitID, const QVLib::cBasicString& name, Factory make)
    {
        Ptr object = Find(unitID, name);
        if (!object && (object = make()))
            _Entries.push_back({unitID, name, object});
        return object;
    }

    // The lists are copies, so the register may change while they are walked.
    QVLib::cVector<Ptr> GetAll() const
    {
        return Collect([](const sEntry&) { return true; });
    }

    QVLib::cVector<Ptr> GetAll(unsigned unitID) const
    {
        return Collect([unitID](const sEntry& entry) { return entry.UnitID == unitID; });
    }

    void Remove(const Ptr& object)
    {
        _Entries.remove_if([&](const sEntry& entry) { return entry.Object == object; });
    }

    void RemoveIfEmpty(const Ptr& object)
    {
        if (object->IsEmpty())
            Remove(object);
    }

private:
    struct sEntry
    {
        unsigned UnitID;
        QVLib::cBasicString Name;
        Ptr Object;
    };

    template <class Predicate>
    QVLib::cVector<Ptr> Collect(Predicate isWanted) const
    {
        QVLib::cVector<Ptr> objects;
        for (const sEntry& entry : _Entries)
        {
            if (isWanted(entry))
                objects.push_back(entry.Object);
        }
        return objects;
    }

    QVLib::cVector<sEntry> _Entries;
};
