#pragma once

#include "Library/QVLib/String.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace QVLib::QVData
{

using Connection = std::shared_ptr<sqlite3>;

/// Receives one row; false ends the select as a failure.
using RowFunction = std::function<bool(int count, char** values, char** names)>;

/// Opens the file for reading and writing and creates it when it is missing. Empty on failure.
Connection OpenDatabase(const cBasicString& path);

/// Whether the file opens under the pass phrase, holds a table, and reads to its last page. Writes nothing.
bool CanReadDatabase(const cBasicString& path, const cBasicString& passPhrase);

/// What keys the database file under the pass phrase: the key derived from it for the file's salt, once that has opened
/// a file in this process or has been derived ahead, and the pass phrase itself before. Deriving takes tens of
/// milliseconds, and the start opens both a file and its copy.
cBasicString FindKey(const cBasicString& path, const cBasicString& passPhrase);

/// Derives, on any thread, the key that keying or attaching the file will take, so that the thread that opens it later
/// need not. Nothing for a file that is missing or too short to have a salt.
void DeriveKeyAhead(const cBasicString& path, const cBasicString& passPhrase);

/// Applies the pass phrase, as the key that it gives for the file, and proves it by a read, since a wrong key shows no
/// sooner.
bool sqlite3_key(const Connection& connection, const cBasicString& passPhrase);

/// Runs any number of statements.
bool Execute(const Connection& connection, const cBasicString& sql);

/// Hands each row to the function; true when the statement ran to its end.
bool Select(const Connection& connection, const cBasicString& sql, const RowFunction& function);

/// False after BEGIN once SQLite has rolled back by itself, as it may on a full disk.
bool IsInTransaction(const Connection& connection);

/// Ends the open transaction: by COMMIT, or by ROLLBACK and with false when that fails.
bool Commit(const Connection& connection);

/// Why the last call on the connection failed.
cBasicString GetLastError(const Connection& connection);
/// Whether it failed for want of room on the disk.
bool IsDiskFull(const Connection& connection);

/// The text as an SQL literal, for conditions: "`Tag` = " + Quote(tag).
cBasicString Quote(const cBasicString& text);

/// Where SQLite keeps its temporary files; an empty path leaves the choice to it.
void SetTemporaryDirectory(const cBasicString& path);

/// A prepared statement, which is bound, run and then ready to be bound again.
class cStatement
{
public:
    /// True at once when the statement is already prepared for this connection.
    bool Prepare(const Connection& connection, const cBasicString& sql);
    bool IsPreparedFor(const Connection& connection) const;
    void Finalize();

    /// Each call binds the next parameter.
    cStatement& BindInteger(std::int64_t value);
    cStatement& BindReal(double value);
    cStatement& BindText(const cBasicString& value);

    /// True when the statement ran to its end without giving a row.
    bool Run();
    /// The only column of the first row.
    std::optional<std::int64_t> QueryInteger();

private:
    void Reset();

    std::shared_ptr<sqlite3_stmt> _Statement;
    int _BoundCount = 0;
    bool _HasBindFailed = false;
};

}
