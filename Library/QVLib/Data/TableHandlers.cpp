/*
 * Keeps a version number per table in a schema's `meta` table, which is created first when
 * `sqlite_master` does not list it. The constructors prepare the statements once, and the public
 * calls then bind and run them.
 */
#include "Library/QVLib/Data/TableHandlers.h"

#include "Library/QVLib/Format.h"

namespace QVLib::QVData
{
namespace
{

// The schema is filled in as text, because an SQL parameter can stand for a value but not for a
// name.
constexpr char CountTablesSQL[] = "SELECT COUNT(*) FROM `%s`.`sqlite_master` WHERE `type`='table' AND `name`=?";
constexpr char CreateMetaSQL[] =
    "CREATE TABLE `%s`.`meta` (`table` TEXT PRIMARY KEY NOT NULL DEFAULT '',`version` INTEGER NOT NULL DEFAULT 0)";
constexpr char SelectVersionSQL[] = "SELECT `version` FROM `%s`.`meta` WHERE `table`=?";
constexpr char ReplaceVersionSQL[] = "INSERT OR REPLACE INTO `%s`.`meta` (`table`,`version`) VALUES (?,?)";

}

cModelTableHandler::cModelTableHandler(const Connection& connection, const cBasicString& schema)
{
    _CountStmt.Prepare(connection, MakeFormatString(CountTablesSQL, schema));
}

bool cModelTableHandler::CheckTableExist(const cBasicString& tableName)
{
    return _CountStmt.BindText(tableName).QueryInteger() == 1;
}

cMetaTableHandler::cMetaTableHandler(const Connection& connection, const cBasicString& schema)
{
    // Must come first: SQLite looks tables up while preparing, so both statements would fail
    // without `meta`.
    ConfigMetaTable(connection, schema);
    _SelectStmt.Prepare(connection, MakeFormatString(SelectVersionSQL, schema));
    _ReplaceStmt.Prepare(connection, MakeFormatString(ReplaceVersionSQL, schema));
}

int cMetaTableHandler::CheckTableVersion(const cBasicString& tableName)
{
    // A table without a row gives -1, which stays distinct from a stored version 0.
    return static_cast<int>(_SelectStmt.BindText(tableName).QueryInteger().value_or(NoVersion));
}

bool cMetaTableHandler::UpdateTableVersion(const cBasicString& tableName, unsigned version)
{
    return _ReplaceStmt.BindText(tableName).BindInteger(version).Run();
}

void cMetaTableHandler::ConfigMetaTable(const Connection& connection, const cBasicString& schema)
{
    if (!cModelTableHandler(connection, schema).CheckTableExist("meta"))
    {
        Execute(connection, MakeFormatString(CreateMetaSQL, schema));
    }
}

}
