/*
 * Wraps SQLite and its cipher: it opens and keys databases, runs SQL text and drives prepared
 * statements. Deriving a key from a pass phrase is slow, so keys are remembered by pass phrase and
 * file salt in two maps that one mutex guards. DeriveKeyAhead fills one map before a file is
 * opened, sqlite3_key records in the other the keys that have opened a file, and FindKey draws on
 * both. A statement is prepared for a connection, then bound from left to right and run, which
 * readies it for the next round.
 */
#include "Library/QVLib/Data/Sqlite.h"

// Makes the header declare the cipher's functions.
#define SQLITE_HAS_CODEC
#include <sqlcipher/sqlite3.h>

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <map>
#include <mutex>
#include <utility>

namespace QVLib::QVData
{
namespace
{

/// How the cipher turns a pass phrase into the key of a file, with the salt that the file begins with.
constexpr std::size_t SaltSize = 16;
constexpr std::size_t KeySize = 32;
// These values and the hash must match the cipher's own derivation; otherwise the derived key
// opens nothing and sqlite3_key falls back to the pass phrase.
constexpr int DerivationRounds = 64000;

using Salt = std::array<unsigned char, SaltSize>;

/// Empty for a file that is new or too short to have been enciphered.
std::optional<Salt> ReadSalt(const cBasicString& path)
{
    Salt salt;
    std::ifstream file(path.c_str(), std::ios::binary);
    return file.read(reinterpret_cast<char*>(salt.data()), salt.size()) ? std::optional(salt) : std::nullopt;
}

/// Through the file that the connection holds open, which spares opening it again.
std::optional<Salt> ReadSalt(const Connection& connection)
{
    Salt salt;
    sqlite3_file* file = nullptr;
    // A new file has no bytes to read, and xRead then reports a short read rather than SQLITE_OK,
    // so it counts as having no salt.
    const bool isRead = sqlite3_file_control(connection.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK &&
                        file && file->pMethods && file->pMethods->xRead(file, salt.data(), salt.size(), 0) == SQLITE_OK;
    return isRead ? std::optional(salt) : std::nullopt;
}

/// The key as the cipher takes it ready-made: x'...' in hexadecimal.
cBasicString DeriveKey(const cBasicString& passPhrase, const Salt& salt)
{
    std::array<unsigned char, KeySize> key;
    if (PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(), salt.size(),
                               DerivationRounds, key.size(), key.data()) != 1)
    {
        // Passing the phrase on leaves the derivation to the cipher.
        return passPhrase;
    }
    constexpr char Digits[] = "0123456789abcdef";
    cBasicString text = "x'";
    for (const unsigned char byte : key)
    {
        text += Digits[byte >> 4];
        text += Digits[byte & 0xf];
    }
    return text + "'";
}

/// By pass phrase and salt, the keys that have opened a file, and those derived ahead of their first use.
using Keys = std::map<std::pair<cBasicString, Salt>, cBasicString>;
std::mutex KeysMutex;
Keys ProvenKeys;
Keys KeysAhead;

std::optional<cBasicString> FindIn(const Keys& keys, const cBasicString& passPhrase, const std::optional<Salt>& salt)
{
    // The result is copied out under the lock, so it stays valid whatever other threads add later.
    const std::scoped_lock lock(KeysMutex);
    const auto known = salt ? keys.find({passPhrase, *salt}) : keys.end();
    return known != keys.end() ? std::optional(known->second) : std::nullopt;
}

std::optional<cBasicString> FindProvenKey(const cBasicString& passPhrase, const std::optional<Salt>& salt)
{
    return FindIn(ProvenKeys, passPhrase, salt);
}

/// Once a derived key has opened a file, the derivation is the cipher's own, and a key derived ahead can be handed to
/// it unproven.
bool DerivesAsTheCipher()
{
    const std::scoped_lock lock(KeysMutex);
    return !ProvenKeys.empty();
}

bool ApplyKey(const Connection& connection, const cBasicString& key)
{
    // sqlite3_key only stores the key, and a wrong one shows up at the first read; the select
    // forces that read.
    return ::sqlite3_key(connection.get(), key.data(), static_cast<int>(key.size())) == SQLITE_OK &&
           Execute(connection, "SELECT * FROM `sqlite_master`");
}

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
    // sqlite3_open_v2 can hand out a handle even when it fails, so the owner takes it before the
    // result is looked at.
    const Connection connection(handle, &SqliteDBDeleter);
    return result == SQLITE_OK ? connection : nullptr;
}

bool CanReadDatabase(const cBasicString& path, const cBasicString& passPhrase)
{
    sqlite3* handle = nullptr;
    // Without the create flag, checking a missing path does not make a file.
    const int result = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    const Connection connection(handle, &SqliteDBDeleter);
    if (result != SQLITE_OK || (!passPhrase.empty() && !sqlite3_key(connection, passPhrase)))
        return false;
    // Refuses a row with any other text, which makes Select fail. quick_check gives the single row
    // ok for a sound database and otherwise describes the problems.
    const auto isOnly = [](const char* expected) {
        return [expected](int, char** values, char**) { return values[0] && cBasicString(values[0]) == expected; };
    };
    // An empty file opens as a database that holds nothing.
    return Select(connection, "SELECT count(*) > 0 FROM `sqlite_master`", isOnly("1")) &&
           Select(connection, "PRAGMA quick_check", isOnly("ok"));
}

cBasicString FindKey(const cBasicString& path, const cBasicString& passPhrase)
{
    const std::optional<Salt> salt = ReadSalt(path);
    if (std::optional<cBasicString> known = FindProvenKey(passPhrase, salt))
    {
        return *known;
    }
    const std::optional<cBasicString> ahead = FindIn(KeysAhead, passPhrase, salt);
    return ahead && DerivesAsTheCipher() ? *ahead : passPhrase;
}

void DeriveKeyAhead(const cBasicString& path, const cBasicString& passPhrase)
{
    const std::optional<Salt> salt = ReadSalt(path);
    if (!salt || passPhrase.empty() || FindProvenKey(passPhrase, salt) || FindIn(KeysAhead, passPhrase, salt))
    {
        return;
    }
    // The slow derivation runs outside the lock, so that other lookups need not wait. If two
    // threads derive the same key, try_emplace keeps the first.
    const cBasicString derived = DeriveKey(passPhrase, *salt);
    const std::scoped_lock lock(KeysMutex);
    KeysAhead.try_emplace({passPhrase, *salt}, derived);
}

bool sqlite3_key(const Connection& connection, const cBasicString& passPhrase)
{
    if (!connection)
    {
        return false;
    }
    const std::optional<Salt> salt = ReadSalt(connection);
    if (const std::optional<cBasicString> known = FindProvenKey(passPhrase, salt))
    {
        return ApplyKey(connection, *known);
    }
    // A new file has no salt to derive with, so the cipher gets the pass phrase and makes the salt
    // itself.
    if (!salt || passPhrase.empty())
    {
        return ApplyKey(connection, passPhrase);
    }
    const std::optional<cBasicString> ahead = FindIn(KeysAhead, passPhrase, salt);
    const cBasicString derived = ahead ? *ahead : DeriveKey(passPhrase, *salt);
    if (!ApplyKey(connection, derived))
    {
        // Where the cipher derives otherwise, the pass phrase itself still opens the file.
        return derived != passPhrase && ApplyKey(connection, passPhrase);
    }
    // Reached only after the key has opened the file, which matters because FindKey hands out
    // recorded keys without testing them.
    const std::scoped_lock lock(KeysMutex);
    ProvenKeys.try_emplace({passPhrase, *salt}, derived);
    return true;
}

bool Execute(const Connection& connection, const cBasicString& sql)
{
    return connection && sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Select(const Connection& connection, const cBasicString& sql, const RowFunction& function)
{
    // ForwardRow restores the const. The pointer stays valid because sqlite3_exec delivers the
    // rows before it returns.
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
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
    Execute(connection, "ROLLBACK");
    return false;
}

bool IsDiskFull(const Connection& connection)
{
    // The code belongs to the latest call on the connection, so a later call can replace it.
    return connection && sqlite3_errcode(connection.get()) == SQLITE_FULL;
}

cBasicString GetLastError(const Connection& connection)
{
    return sqlite3_errmsg(connection.get());
}

void SetTemporaryDirectory(const cBasicString& path)
{
    sqlite3_free(sqlite3_temp_directory);
    // SQLite may free this string itself, so it has to come from SQLite's own allocator.
    sqlite3_temp_directory = path.empty() ? nullptr : sqlite3_mprintf("%s", path.c_str());
}

cBasicString Quote(const cBasicString& text)
{
    // %Q adds the quotes and doubles those inside: it's becomes 'it''s'.
    const std::shared_ptr<char> literal(sqlite3_mprintf("%Q", text.c_str()), &SqliteStringDeleter);
    return literal.get();
}

bool cStatement::Prepare(const Connection& connection, const cBasicString& sql)
{
    // The text is not compared, so one cStatement must stay with one SQL text until it is
    // finalized.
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
    // Placeholders count from 1, so the counter is raised before use. A failure is remembered
    // until the run, which then does not step at all.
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
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go before the run.
    _HasBindFailed |=
        sqlite3_bind_text(_Statement.get(), ++_BoundCount, value.c_str(), length, SQLITE_TRANSIENT) != SQLITE_OK;
    return *this;
}

bool cStatement::Run()
{
    // A statement that yields a row counts as failed here, so this suits writes; QueryInteger is
    // for reading.
    const bool isDone = !_HasBindFailed && sqlite3_step(_Statement.get()) == SQLITE_DONE;
    Reset();
    return isDone;
}

std::optional<std::int64_t> cStatement::QueryInteger()
{
    std::optional<std::int64_t> value;
    if (!_HasBindFailed && sqlite3_step(_Statement.get()) == SQLITE_ROW && sqlite3_column_count(_Statement.get()) == 1)
    {
        // Read before Reset, which would discard the row. A NULL reads as 0.
        value = sqlite3_column_int64(_Statement.get(), 0);
    }
    Reset();
    return value;
}

void cStatement::Reset()
{
    // sqlite3_reset keeps the old bindings, so each round must bind every placeholder anew,
    // starting again from the first.
    sqlite3_reset(_Statement.get());
    _BoundCount = 0;
    _HasBindFailed = false;
}

}
