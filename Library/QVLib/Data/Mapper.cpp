#include "Library/QVLib/Data/Mapper.h"

#include "Library/QVLib/Format.h"

#include <span>

namespace QVLib::QVData
{
namespace
{

std::span<const sDataStructure> GetOwnColumns(const sDataObjectMapper& mapper)
{
    return std::span(mapper.GetColumns()).subspan(FirstOwnColumn);
}

void BindColumn(cStatement& statement, const sDataStructure& column, const cDataObject& record)
{
    switch (column.type)
    {
    case eDataType::Integer:
        statement.BindInteger(record.GetIntegerData(column.name));
        break;
    case eDataType::Real:
        statement.BindReal(record.GetRealData(column.name));
        break;
    case eDataType::Text:
        statement.BindText(record.GetData(column.name));
        break;
    }
}

}

sDataObjectMapper::sDataObjectMapper(cBasicString tableName, const cVector<sDataStructure>& ownColumns, bool isReadOnly)
    : _TableName(std::move(tableName)), _Columns{Integer("UID"), Integer("Ready")}, _IsReadOnly(isReadOnly)
{
    _Columns.insert(_Columns.end(), ownColumns.begin(), ownColumns.end());
}

void sDataObjectMapper::Shutdown()
{
    _SelectSQL.clear();
}

bool sDataObjectMapper::Selector(const Connection& connection, const cBasicString& condition,
                                 const RowFunction& function)
{
    if (_SelectSQL.empty())
    {
        _SelectSQL = MakeSelectSQL("`Ready`=1");
    }
    return InternalSelector(connection, condition.empty() ? _SelectSQL : _SelectSQL + " AND " + condition, function);
}

bool sDataObjectMapper::InternalSelector(const Connection& connection, const cBasicString& sql,
                                         const RowFunction& function) const
{
    const auto checkedFunction = [&](int count, char** values, char** names) {
        return count == std::ssize(_Columns) && function(count, values, names);
    };
    return !sql.empty() && function && Select(connection, sql, checkedFunction);
}

cBasicString sDataObjectMapper::MakeSelectSQL(const cBasicString& condition) const
{
    cBasicString columnList;
    for (const sDataStructure& column : _Columns)
    {
        columnList += MakeFormatString(columnList.empty() ? "`%s`" : ",`%s`", column.name);
    }
    return MakeFormatString("SELECT %s FROM %s WHERE %s", columnList, _TableName, condition);
}

sStorageObjectMapper::sStorageObjectMapper(cBasicString tableName, const cVector<sDataStructure>& ownColumns)
    : sDataObjectMapper(std::move(tableName), ownColumns, false)
{
}

void sStorageObjectMapper::Shutdown()
{
    sDataObjectMapper::Shutdown();
    _NewSelectSQL.clear();
    for (cStatement* statement : {&_InsertStmt, &_NewIDStmt, &_DeleteStmt, &_UpdateStmt})
    {
        statement->Finalize();
    }
}

bool sStorageObjectMapper::Inserter(const Connection& connection, const NewRowFunction& function)
{
    if (!function || !PrepareInsertStmt(connection) || !PrepareNewIDStmt(connection) || !_InsertStmt.Run())
    {
        return false;
    }
    const std::optional<std::int64_t> uid = _NewIDStmt.QueryInteger();
    return uid && PrepareNewSelectSQL() &&
           InternalSelector(connection, MakeFormatString(_NewSelectSQL, *uid), std::bind_front(function, *uid));
}

bool sStorageObjectMapper::Updater(const Connection& connection, const cDataObject& record)
{
    if (!PrepareUpdateStmt(connection))
    {
        return false;
    }
    for (const sDataStructure& column : GetOwnColumns(*this))
    {
        BindColumn(_UpdateStmt, column, record);
    }
    return _UpdateStmt.BindInteger(record.GetUID()).Run();
}

bool sStorageObjectMapper::Deleter(const Connection& connection, const cDataObject& record)
{
    return PrepareDeleteStmt(connection) && _DeleteStmt.BindInteger(record.GetUID()).Run();
}

bool sStorageObjectMapper::PrepareInsertStmt(const Connection& connection)
{
    return _InsertStmt.Prepare(connection, MakeFormatString("INSERT INTO %s DEFAULT VALUES", GetTableName()));
}

bool sStorageObjectMapper::PrepareNewIDStmt(const Connection& connection)
{
    const cBasicString name = ReplaceSubString(GetTableName(), "`", "");
    const std::size_t dot = name.find('.');
    return _NewIDStmt.Prepare(connection, MakeFormatString("SELECT `seq` FROM `%s`.`sqlite_sequence` WHERE `name`='%s'",
                                                           name.substr(0, dot), name.substr(dot + 1)));
}

bool sStorageObjectMapper::PrepareUpdateStmt(const Connection& connection)
{
    if (_UpdateStmt.IsPreparedFor(connection))
    {
        return true;
    }
    cBasicString sql = MakeFormatString("UPDATE %s SET `Ready`=1", GetTableName());
    for (const sDataStructure& column : GetOwnColumns(*this))
    {
        sql += MakeFormatString(",`%s`=?", column.name);
    }
    return _UpdateStmt.Prepare(connection, sql + " WHERE `UID`=?");
}

bool sStorageObjectMapper::PrepareDeleteStmt(const Connection& connection)
{
    return _DeleteStmt.Prepare(connection, MakeFormatString("DELETE FROM %s WHERE `UID`=?", GetTableName()));
}

bool sStorageObjectMapper::PrepareNewSelectSQL()
{
    if (_NewSelectSQL.empty())
    {
        _NewSelectSQL = MakeSelectSQL("`UID`='%lld'");
    }
    return true;
}

}
