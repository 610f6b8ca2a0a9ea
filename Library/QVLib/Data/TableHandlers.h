#pragma once

#include "Library/QVLib/Data/Sqlite.h"

namespace QVLib::QVData
{

/// Tells which tables a schema has.
class cModelTableHandler
{
public:
    cModelTableHandler(const Connection& connection, const cBasicString& schema);

    bool CheckTableExist(const cBasicString& tableName);

private:
    cStatement _CountStmt;
};

/// Keeps a schema's `meta` table, which counts the upgrade scripts that each table has had.
class cMetaTableHandler
{
public:
    static constexpr int NoVersion = -1;

    /// Creates the table when it is missing.
    cMetaTableHandler(const Connection& connection, const cBasicString& schema);

    int CheckTableVersion(const cBasicString& tableName);
    bool UpdateTableVersion(const cBasicString& tableName, unsigned version);

private:
    static void ConfigMetaTable(const Connection& connection, const cBasicString& schema);

    cStatement _SelectStmt;
    cStatement _ReplaceStmt;
};

}
