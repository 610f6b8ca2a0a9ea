#pragma once

#include "Library/QVLib/Data/DataObject.h"
#include "Library/QVLib/Data/Sqlite.h"

#include <functional>

namespace QVLib::QVData
{

/// Knows the name and the columns of one table and selects its rows; by itself, it maps a read-only table.
struct sDataObjectMapper
{
    /// The name is qualified, as in "`main`.`class`". `UID` and `Ready` are put before the given columns.
    sDataObjectMapper(cBasicString tableName, const cVector<sDataStructure>& ownColumns, bool isReadOnly = true);
    virtual ~sDataObjectMapper() = default;

    /// Forgets everything that was prepared.
    virtual void Shutdown();

    const cBasicString& GetTableName() const { return _TableName; }
    const cVector<sDataStructure>& GetColumns() const { return _Columns; }
    bool IsReadOnly() const { return _IsReadOnly; }

    /// Selects the saved rows that meet the condition, which may be empty.
    bool Selector(const Connection& connection, const cBasicString& condition, const RowFunction& function);
    bool InternalSelector(const Connection& connection, const cBasicString& sql, const RowFunction& function) const;

protected:
    static sDataStructure Integer(const char* name) { return {name, eDataType::Integer}; }
    static sDataStructure Real(const char* name) { return {name, eDataType::Real}; }
    static sDataStructure Text(const char* name) { return {name, eDataType::Text}; }

    cBasicString MakeSelectSQL(const cBasicString& condition) const;

private:
    cBasicString _TableName;
    cVector<sDataStructure> _Columns;
    cBasicString _SelectSQL;
    bool _IsReadOnly;
};

/// Maps a table of the save, whose rows are also inserted, updated and deleted.
struct sStorageObjectMapper : sDataObjectMapper
{
    sStorageObjectMapper(cBasicString tableName, const cVector<sDataStructure>& ownColumns);

    void Shutdown() override;

    /// The highest UID that the table has ever given, from which new rows go on; empty when it cannot be read.
    std::optional<std::int64_t> HighestUID(const Connection& connection);
    /// Records in the table's counter that UIDs up to this one have been given, as HighestUID reads it.
    bool KeepUID(const Connection& connection, std::int64_t uid);
    /// Hands the function a row of the table's defaults under this UID, as a select would, and writes nothing.
    bool NewRow(const Connection& connection, std::int64_t uid, const RowFunction& function);

    bool Inserter(const Connection& connection, const cDataObject& record);
    bool Updater(const Connection& connection, const cDataObject& record);
    bool Deleter(const Connection& connection, const cDataObject& record);

private:
    /// The schema and the table, unquoted.
    std::pair<cBasicString, cBasicString> SplitName() const;
    bool PrepareInsertStmt(const Connection& connection);
    bool PrepareHighestUIDStmt(const Connection& connection);
    bool PrepareUpdateStmt(const Connection& connection);
    bool PrepareDeleteStmt(const Connection& connection);
    bool PrepareNewRowSQL(const Connection& connection);

    cBasicString _NewRowSQL;
    cStatement _InsertStmt;
    cStatement _HighestUIDStmt;
    cStatement _DeleteStmt;
    cStatement _UpdateStmt;
};

}
