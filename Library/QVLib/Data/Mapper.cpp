/*
 * Builds the SQL for one table from its column list and runs it to select, insert, update and
 * delete rows. The order of that list ties the parts together: selected columns, placeholders and
 * bound values follow it. The select text and the new-row text are built on first use and kept,
 * while prepared statements are kept for as long as the same connection is used. Shutdown drops
 * them, and later calls build them again.
 */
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

// Fills the next placeholder, so calls must follow the order in which the SQL names the columns. A
// column missing from the record is bound as 0 or empty text, never as NULL.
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
    // The condition is joined by AND as it stands, so one that contains OR needs parentheses of
    // its own to stay within the ready rows.
    return InternalSelector(connection, condition.empty() ? _SelectSQL : _SelectSQL + " AND " + condition, function);
}

bool sDataObjectMapper::InternalSelector(const Connection& connection, const cBasicString& sql,
                                         const RowFunction& function) const
{
    // A false answer, whether for a wrong column count or from the caller's function, stops the
    // select and makes it fail as a whole.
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
    _NewRowSQL.clear();
    for (cStatement* statement : {&_InsertStmt, &_HighestUIDStmt, &_DeleteStmt, &_UpdateStmt})
    {
        // An unfinalized statement would keep its connection from being freed, since
        // sqlite3_close_v2 puts that off until the last one is gone.
        statement->Finalize();
    }
}

std::optional<std::int64_t> sStorageObjectMapper::HighestUID(const Connection& connection)
{
    return PrepareHighestUIDStmt(connection) ? _HighestUIDStmt.QueryInteger() : std::nullopt;
}

bool sStorageObjectMapper::KeepUID(const Connection& connection, std::int64_t uid)
{
    const auto [schema, table] = SplitName();
    // The update only raises the counter: with 45 given, 40 becomes 45 and 50 stays. It also
    // succeeds when the table has no counter row yet, and the second statement then adds one.
    return Execute(connection, MakeFormatString("UPDATE `%s`.`sqlite_sequence` SET `seq`=%lld WHERE `name`='%s' AND "
                                                "`seq`<%lld",
                                                schema, uid, table, uid)) &&
           Execute(connection, MakeFormatString("INSERT INTO `%s`.`sqlite_sequence` (`name`, `seq`) SELECT '%s', %lld "
                                                "WHERE NOT EXISTS (SELECT 1 FROM `%s`.`sqlite_sequence` WHERE "
                                                "`name`='%s')",
                                                schema, table, uid, schema, table));
}

bool sStorageObjectMapper::NewRow(const Connection& connection, std::int64_t uid, const RowFunction& function)
{
    // For UID 12 this reads SELECT 12 AS `UID`, 1 AS `Ready` and then the defaults. With no FROM
    // it yields exactly one row, in the column order that the record's constructor checks.
    return PrepareNewRowSQL(connection) &&
           InternalSelector(connection, "SELECT " + ToString(uid) + " AS `UID`" + _NewRowSQL, function);
}

bool sStorageObjectMapper::Inserter(const Connection& connection, const cDataObject& record)
{
    if (!PrepareInsertStmt(connection))
    {
        return false;
    }
    _InsertStmt.BindInteger(record.GetUID());
    for (const sDataStructure& column : GetOwnColumns(*this))
    {
        BindColumn(_InsertStmt, column, record);
    }
    return _InsertStmt.Run();
}

// Succeeds once the statement has run to its end, even when no row has this UID.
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
    // The placeholder for UID stands in the WHERE clause, after those of the columns, so it is
    // bound last.
    return _UpdateStmt.BindInteger(record.GetUID()).Run();
}

bool sStorageObjectMapper::Deleter(const Connection& connection, const cDataObject& record)
{
    return PrepareDeleteStmt(connection) && _DeleteStmt.BindInteger(record.GetUID()).Run();
}

// `main`.`class` gives main and class, the bare names needed where a name is compared as text.
std::pair<cBasicString, cBasicString> sStorageObjectMapper::SplitName() const
{
    const cBasicString name = ReplaceSubString(GetTableName(), "`", "");
    const std::size_t dot = name.find('.');
    return {name.substr(0, dot), name.substr(dot + 1)};
}

bool sStorageObjectMapper::PrepareInsertStmt(const Connection& connection)
{
    if (_InsertStmt.IsPreparedFor(connection))
    {
        return true;
    }
    // With the columns Tag and Count, these grow to `UID`,`Ready`,`Tag`,`Count` and ?,1,?,?.
    cBasicString columns = "`UID`,`Ready`";
    cBasicString values = "?,1";
    for (const sDataStructure& column : GetOwnColumns(*this))
    {
        columns += MakeFormatString(",`%s`", column.name);
        values += ",?";
    }
    return _InsertStmt.Prepare(connection,
                               MakeFormatString("INSERT INTO %s (%s) VALUES (%s)", GetTableName(), columns, values));
}

bool sStorageObjectMapper::PrepareHighestUIDStmt(const Connection& connection)
{
    if (_HighestUIDStmt.IsPreparedFor(connection))
    {
        return true;
    }
    // A deleted row's UID is never given again, as the table's own counter promises.
    const auto [schema, table] = SplitName();
    // The outer MAX is the two-argument function, which gives NULL if either side is NULL, hence
    // the IFNULL around each. With 7 as the highest row left and 9 in the counter, the answer is
    // 9; an empty table without a counter row gives 0.
    return _HighestUIDStmt.Prepare(
        connection, MakeFormatString("SELECT MAX(IFNULL((SELECT MAX(`UID`) FROM %s), 0), IFNULL((SELECT `seq` FROM "
                                     "`%s`.`sqlite_sequence` WHERE `name`='%s'), 0))",
                                     GetTableName(), schema, table));
}

bool sStorageObjectMapper::PrepareUpdateStmt(const Connection& connection)
{
    if (_UpdateStmt.IsPreparedFor(connection))
    {
        return true;
    }
    // Setting Ready first lets each further column begin with a comma, and keeps the statement
    // valid for a table without columns of its own.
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

bool sStorageObjectMapper::PrepareNewRowSQL(const Connection& connection)
{
    if (!_NewRowSQL.empty())
    {
        return true;
    }
    // The defaults are constants of the table's own definition.
    const auto [schema, table] = SplitName();
    cHashMap<cBasicString, cBasicString> defaults;
    // Counted from 0, table_info gives the name as column 1 and the default as column 4. The
    // default arrives as SQL text, with a string still in its quotes, so it can go into a select
    // as it is.
    constexpr int NameColumn = 1;
    constexpr int DefaultColumn = 4;
    const bool isRead = Select(connection, MakeFormatString("PRAGMA `%s`.table_info(`%s`)", schema, table),
                               [&](int count, char** values, char**) {
                                   if (count <= DefaultColumn || !values[NameColumn])
                                       return false;
                                   const char* value = values[DefaultColumn];
                                   defaults.insert(values[NameColumn], value ? value : "NULL");
                                   return true;
                               });
    // A table that does not exist yields no rows and no error, so an empty result counts as
    // failure too.
    if (!isRead || defaults.empty())
    {
        return false;
    }
    cBasicString columns = ", 1 AS `Ready`";
    for (const sDataStructure& column : GetOwnColumns(*this))
    {
        const cBasicString* value = defaults.find(column.name);
        columns += ", " + (value ? *value : cBasicString("NULL")) + " AS `" + column.name + "`";
    }
    // Stored only when complete, so a failed attempt leaves it empty and the next call tries
    // again.
    _NewRowSQL = columns;
    return true;
}

}
