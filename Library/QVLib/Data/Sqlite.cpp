#include "Library/QVLib/Data/Sqlite.h"

// Makes the header declare the cipher's functions.
#define SQLITE_HAS_CODEC
#include <sqlcipher/sqlite3.h>

namespace QVLib::QVData
{
namespace
{

void SqliteDBDeleter(sqlite3* connection)
{
    sqlite3_close_v2(connection);
}

void SqliteStatementDeleter(sqlite3_stmt* statement)
{
    sqlite3_finalize(statement);
}

void SqliteStringDeleter(char* text)
{
    sqlite3_free(text);
}

int ForwardRow(void* function, int count, char** values, char** names)
{
    return (*static_cast<const RowFunction*>(function))(count, values, names) ? SQLITE_OK : SQLITE_ABORT;
}

}

Connection OpenDatabase(const cBasicString& path)
{
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const Connection connection(handle, &SqliteDBDeleter);
    return result == SQLITE_OK ? connection : nullptr;
}

bool CanReadDatabase(const cBasicString& path, const cBasicString& passPhrase)
{
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    const Connection connection(handle, &SqliteDBDeleter);
    if (result != SQLITE_OK || (!passPhrase.empty() && !sqlite3_key(connection, passPhrase)))
        return false;
    const auto isOnly = [](const char* expected) {
        return [expected](int, char** values, char**) { return values[0] && cBasicString(values[0]) == expected; };
    };
    // An empty file opens as a database that holds nothing.
    return Select(connection, "SELECT count(*) > 0 FROM `sqlite_master`", isOnly("1")) &&
           Select(connection, "PRAGMA quick_check", isOnly("ok"));
}

bool sqlite3_key(const Connection& connection, const cBasicString& passPhrase)
{
    return connection &&
           ::sqlite3_key(connection.get(), passPhrase.data(), static_cast<int>(passPhrase.size())) == SQLITE_OK &&
           Execute(connection, "SELECT * FROM `sqlite_master`");
}

bool Execute(const Connection& connection, const cBasicString& sql)
{
    return connection && sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Select(const Connection& connection, const cBasicString& sql, const RowFunction& function)
{
    void* const context = const_cast<RowFunction*>(&function);
    return connection && sqlite3_exec(connection.get(), sql.c_str(), &ForwardRow, context, nullptr) == SQLITE_OK;
}

bool IsInTransaction(const Connection& connection)
{
    return !sqlite3_get_autocommit(connection.get());
}

bool Commit(const Connection& connection)
{
    if (Execute(connection, "COMMIT"))
    {
        return true;
    }
    Execute(connection, "ROLLBACK");
    return false;
}

bool IsDiskFull(const Connection& connection)
{
    return connection && sqlite3_errcode(connection.get()) == SQLITE_FULL;
}

cBasicString GetLastError(const Connection& connection)
{
    return sqlite3_errmsg(connection.get());
}

void SetTemporaryDirectory(const cBasicString& path)
{
    sqlite3_free(sqlite3_temp_directory);
    sqlite3_temp_directory = path.empty() ? nullptr : sqlite3_mprintf("%s", path.c_str());
}

cBasicString Quote(const cBasicString& text)
{
    const std::shared_ptr<char> literal(sqlite3_mprintf("%Q", text.c_str()), &SqliteStringDeleter);
    return literal.get();
}

bool cStatement::Prepare(const Connection& connection, const cBasicString& sql)
{
    if (IsPreparedFor(connection))
    {
        return true;
    }
    sqlite3_stmt* statement = nullptr;
    if (connection)
    {
        sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &statement, nullptr);
    }
    _Statement.reset(statement, &SqliteStatementDeleter);
    return statement != nullptr;
}

bool cStatement::IsPreparedFor(const Connection& connection) const
{
    return _Statement && sqlite3_db_handle(_Statement.get()) == connection.get();
}

void cStatement::Finalize()
{
    _Statement.reset();
}

cStatement& cStatement::BindInteger(std::int64_t value)
{
    _HasBindFailed |= sqlite3_bind_int64(_Statement.get(), ++_BoundCount, value) != SQLITE_OK;
    return *this;
}

cStatement& cStatement::BindReal(double value)
{
    _HasBindFailed |= sqlite3_bind_double(_Statement.get(), ++_BoundCount, value) != SQLITE_OK;
    return *this;
}

cStatement& cStatement::BindText(const cBasicString& value)
{
    const int length = static_cast<int>(value.size());
    _HasBindFailed |=
        sqlite3_bind_text(_Statement.get(), ++_BoundCount, value.c_str(), length, SQLITE_TRANSIENT) != SQLITE_OK;
    return *this;
}

bool cStatement::Run()
{
    const bool isDone = !_HasBindFailed && sqlite3_step(_Statement.get()) == SQLITE_DONE;
    Reset();
    return isDone;
}

std::optional<std::int64_t> cStatement::QueryInteger()
{
    std::optional<std::int64_t> value;
    if (!_HasBindFailed && sqlite3_step(_Statement.get()) == SQLITE_ROW && sqlite3_column_count(_Statement.get()) == 1)
    {
        value = sqlite3_column_int64(_Statement.get(), 0);
    }
    Reset();
    return value;
}

void cStatement::Reset()
{
    sqlite3_reset(_Statement.get());
    _BoundCount = 0;
    _HasBindFailed = false;
}

}
