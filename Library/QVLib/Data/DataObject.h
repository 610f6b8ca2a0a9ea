#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Event.h"
#include "Library/QVLib/String.h"

#include <cstdint>
#include <variant>

namespace QVLib::QVData
{

enum class eDataType
{
    Integer,
    Real,
    Text
};

/// One column of a table.
struct sDataStructure
{
    cBasicString name;
    eDataType type;
};

/// Every table begins with `UID` and `Ready`; its own columns follow.
inline constexpr std::size_t UIDColumn = 0;
inline constexpr std::size_t ReadyColumn = 1;
inline constexpr std::size_t FirstOwnColumn = 2;

/// One row of a table, held as values by column name.
class cDataObject : public cEventDispatcher
{
public:
    using sDataValue = std::variant<std::int64_t, double, cBasicString>;
    using Values = cHashMap<cBasicString, sDataValue>;

    /// Takes the row as SQLite hands it to a callback.
    cDataObject(int count, char** values, char** names, const cVector<sDataStructure>& columns);

    /// An absent column reads as 0 or as the empty text.
    std::int64_t GetIntegerData(const cBasicString& column) const;
    double GetRealData(const cBasicString& column) const;
    cBasicString GetData(const cBasicString& column) const;
    std::int64_t GetUID() const;

    /// Reads a column as an integer, bool, enum, real or string.
    template <class T>
    T Get(const cBasicString& column) const
    {
        if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(GetRealData(column));
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return static_cast<T>(GetIntegerData(column));
        else
            return GetData(column);
    }

    /// Takes an integer, bool, enum, real or string; false when the column held that value already. Does not mark the
    /// record dirty.
    template <class T>
    bool SetData(const cBasicString& column, const T& value)
    {
        if constexpr (std::is_floating_point_v<T>)
            return SetValue(column, static_cast<double>(value));
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return SetValue(column, static_cast<std::int64_t>(value));
        else
            return SetValue(column, cBasicString(value));
    }

    bool IsDirty() const { return _IsDirty; }
    void SetDirty(bool isDirty) { _IsDirty = isDirty; }

    bool IsAlive() const { return _IsAlive; }
    /// The next save deletes the row.
    void MarkZombie() { _IsAlive = false; }

    /// Whether the row is in the file: a new record's row is inserted by the commit that first writes it.
    bool IsInserted() const { return _IsInserted; }
    void SetInserted(bool isInserted) { _IsInserted = isInserted; }

    /// Every column's value, by name.
    const Values& GetValues() const { return _Values; }
    /// Puts back the values and the dirty mark that the record held before a change that is undone.
    void Restore(Values values, bool isDirty);
    /// Whether the column holds an amount, such as a purse, to which changes are made by adding rather than setting.
    virtual bool IsAmount(const cBasicString&) const { return false; }
    /// Takes over the change of a column from BEFORE to AFTER that another record of this row made: an amount moves by
    /// as much, any other column takes the value set. False when this record cannot take it, and then it is left as
    /// it was.
    virtual bool TakeChange(const cBasicString& column, const sDataValue& before, const sDataValue& after);

private:
    bool SetValue(const cBasicString& column, sDataValue value);

    bool _IsAlive = true;
    bool _IsDirty = false;
    bool _IsInserted = true;
    Values _Values;
};

/// A row of a table that can be written.
class cStorageObject : public cDataObject
{
public:
    using cDataObject::cDataObject;

    /// Sets the value. One that differs from the value held marks the record dirty, so that the next save writes it;
    /// the same value again leaves the save file as it is.
    template <class T>
    void Set(const cBasicString& column, const T& value)
    {
        if (SetData(column, value))
            SetDirty(true);
    }
};

}
