#pragma once

#include "Library/QVLib/Data/DataObject.h"
#include "Library/QVLib/Data/Mapper.h"

// A table is a mapper, which lists its columns, and a record class, which gives each a line:
//
//     struct sFlowSOMapper : QVLib::QVData::sStorageObjectMapper      (sDataObjectMapper when read-only)
//     {
//         sFlowSOMapper() : sStorageObjectMapper("`data`.`flow`", {Text("Tag"), Integer("Count")}) {}
//     };
//
//     class cFlowSO : public QVLib::QVData::cRecord<sFlowSOMapper>
//     {
//       public:
//         using cRecord::cRecord;
//         QV_COLUMN(QVLib::cBasicString, Tag);                        (QV_READ_ONLY_COLUMN when read-only)
//         QV_COLUMN(int, Count);
//     };
namespace QVLib::QVData
{

template <class Mapper>
using RecordBase = std::conditional_t<std::is_base_of_v<sStorageObjectMapper, Mapper>, cStorageObject, cDataObject>;

/// Ties a record class to its mapper; it is a cStorageObject when the mapper can write.
template <class Mapper>
class cRecord : public RecordBase<Mapper>
{
public:
    cRecord(int count, char** values, char** names) : RecordBase<Mapper>(count, values, names, _Mapper.GetColumns()) {}

    static inline Mapper _Mapper;
};

}

/// Declares GetName() for the column `Name`. The type is an integer, bool, enum, real or string.
#define QV_READ_ONLY_COLUMN(Type, Name)                                                                                \
    Type Get##Name() const                                                                                             \
    {                                                                                                                  \
        return Get<Type>(#Name);                                                                                       \
    }                                                                                                                  \
    static_assert(true, "takes the semicolon")

/// Declares GetName() and SetName(value), which marks the record dirty.
#define QV_COLUMN(Type, Name)                                                                                          \
    void Set##Name(const Type& value)                                                                                  \
    {                                                                                                                  \
        Set(#Name, value);                                                                                             \
    }                                                                                                                  \
    QV_READ_ONLY_COLUMN(Type, Name)
