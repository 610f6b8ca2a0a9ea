#include "Tests/Support/CommitLog.h"

#include "Generated/Settings.h"
#include "Library/QVLib/Data/Sqlite.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

namespace
{

cCommitLog* recording = nullptr;
int (*realUnlink)(const char*) = nullptr;

sqlite3_vfs& Files()
{
    return *sqlite3_vfs_find(nullptr);
}

}

cCommitLog::cCommitLog(const std::filesystem::path& dataFolder) : _Save(dataFolder / "Data" / "data.dat")
{
    // A transaction ends when SQLite deletes its journal.
    if (!realUnlink)
        realUnlink = reinterpret_cast<int (*)(const char*)>(Files().xGetSystemCall(&Files(), "unlink"));
    Files().xSetSystemCall(&Files(), "unlink", reinterpret_cast<sqlite3_syscall_ptr>(&OnUnlink));
    recording = this;
    Keep();
}

cCommitLog::~cCommitLog()
{
    recording = nullptr;
    Files().xSetSystemCall(&Files(), "unlink", reinterpret_cast<sqlite3_syscall_ptr>(realUnlink));
}

int cCommitLog::OnUnlink(const char* path)
{
    const int result = realUnlink(path);
    if (result == 0 && recording && std::filesystem::path(path) == recording->_Save.string() + "-journal")
        recording->Keep();
    return result;
}

void cCommitLog::Keep()
{
    // Only copied here: this runs inside SQLite, which must not be entered again.
    std::filesystem::copy_file(_Save, _Copies.PathOf(std::to_string(_Count++)));
}

std::vector<std::set<std::string>> cCommitLog::Changes() const
{
    std::vector<std::set<std::string>> changes;
    Contents last = Read(_Copies.PathOf("0"));
    for (int index = 1; index < _Count; ++index)
    {
        const Contents next = Read(_Copies.PathOf(std::to_string(index)));
        std::set<std::string> tables;
        for (const auto& [table, rows] : next)
        {
            if (!last.contains(table) || last.at(table) != rows)
                tables.insert(table);
        }
        for (const auto& [table, rows] : last)
        {
            if (!next.contains(table))
                tables.insert(table);
        }
        if (!tables.empty())
            changes.push_back(tables);
        last = next;
    }
    return changes;
}

cCommitLog::Contents cCommitLog::Read(const std::filesystem::path& save) const
{
    namespace sql = QVLib::QVData;
    const sql::Connection connection = sql::OpenDatabase(save.string());
    EXPECT_TRUE(sql::sqlite3_key(connection, Settings::DatabasePassPhrase)) << save;

    std::vector<std::string> tables;
    sql::Select(connection, "SELECT name FROM sqlite_master WHERE type = 'table'", [&](int, char** values, char**) {
        tables.emplace_back(values[0]);
        return true;
    });

    // Rows that are not ready yet are dropped when a game opens the save.
    Contents contents;
    for (const std::string& table : tables)
    {
        std::string rows;
        const bool hasReadyRows =
            sql::Select(connection, "SELECT * FROM `" + table + "` WHERE `Ready` = 1 ORDER BY `UID`",
                        [&](int count, char** values, char**) {
                            for (int column = 0; column < count; ++column)
                                rows.append(values[column] ? values[column] : "NULL").push_back('|');
                            rows.push_back('\n');
                            return true;
                        });
        if (hasReadyRows && !rows.empty())
            contents[table] = rows;
    }
    return contents;
}
