/*
 * Holds one table row as typed values under its column names. The constructor converts SQLite's
 * text by the declared column types, and the getters look values up without changing them. Later
 * writes of a single column pass through SetValue, which keeps a number's type and reports whether
 * anything changed; marking the record dirty is left to the caller.
 */
#include "Library/QVLib/Data/DataObject.h"

#include <utility>

namespace QVLib::QVData
{
namespace
{

cDataObject::sDataValue ParseValue(eDataType type, const cBasicString& text)
{
    switch (type)
    {
    case eDataType::Integer:
        return StringToInt64(text);
    case eDataType::Real:
        return StringToDouble(text);
    case eDataType::Text:
        break;
    }
    return text;
}

template <class T>
T ValueOrDefault(const cDataObject::sDataValue* value)
{
    // get_if gives null for a null pointer as well as for another type, so an absent column and a
    // mismatched one both yield the default.
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : T();
}

/// Gives a number the type that the value already has, so that writing 1 to a real column reads back as 1.0.
template <class Held, class Given>
void ConvertLike(const cDataObject::sDataValue& held, cDataObject::sDataValue& given)
{
    if (std::holds_alternative<Held>(held) && std::holds_alternative<Given>(given))
        given = static_cast<Held>(std::get<Given>(given));
}

}

cDataObject::cDataObject(int count, char** values, char** names, const cVector<sDataStructure>& columns)
{
    if (!values || !names || count != std::ssize(columns))
    {
        return;
    }
    columns.for_index([&](unsigned index, const sDataStructure& column) {
        // Ready is left out of the values, so looking it up reads as 0 even for a row that holds
        // 1.
        if (index == ReadyColumn)
        {
            return true;
        }
        if (column.name != names[index])
        {
            return false;
        }
        _Values.insert(column.name, ParseValue(column.type, values[index]));
        return true;
    });
}

std::int64_t cDataObject::GetIntegerData(const cBasicString& column) const
{
    return ValueOrDefault<std::int64_t>(_Values.find(column));
}

double cDataObject::GetRealData(const cBasicString& column) const
{
    return ValueOrDefault<double>(_Values.find(column));
}

cBasicString cDataObject::GetData(const cBasicString& column) const
{
    return ValueOrDefault<cBasicString>(_Values.find(column));
}

std::int64_t cDataObject::GetUID() const
{
    return GetIntegerData("UID");
}

void cDataObject::Restore(Values values, bool isDirty)
{
    _Values = std::move(values);
    _IsDirty = isDirty;
}

bool cDataObject::TakeChange(const cBasicString& column, const sDataValue& before, const sDataValue& after)
{
    const auto* from = std::get_if<std::int64_t>(&before);
    const auto* to = std::get_if<std::int64_t>(&after);
    const auto* held = std::get_if<std::int64_t>(_Values.find(column));
    // An amount held at 50 that went from 100 to 130 elsewhere becomes 80, so both records'
    // changes count. Without three integers there is no difference to add, and the new value is
    // set.
    if (IsAmount(column) && from && to && held)
        SetValue(column, *held + (*to - *from));
    else
        SetValue(column, after);
    return true;
}

bool cDataObject::SetValue(const cBasicString& column, sDataValue value)
{
    sDataValue* held = _Values.find(column);
    if (!held)
    {
        _Values.insert(column, std::move(value));
        return true;
    }
    // Conversion precedes the comparison, so that integer 1 given to a real 1.0 counts as
    // unchanged. A real given to an integer column loses its fraction: 2.9 is kept as 2.
    ConvertLike<double, std::int64_t>(*held, value);
    ConvertLike<std::int64_t, double>(*held, value);
    if (*held == value)
        return false;
    *held = std::move(value);
    return true;
}

}
