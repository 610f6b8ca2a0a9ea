/*
 * Copies the save file at each commit and later compares neighbouring copies to find the tables
 * that changed. Copy 0 is taken at construction as the starting point, and the commit hook adds
 * numbered copies until the destructor removes it. Reading the copies is left to Changes.
 */
#include "Tests/Support/CommitLog.h"

#include "Tools/Playtest/Stress/Disk.h"

#include <gtest/gtest.h>

cCommitLog::cCommitLog(const std::filesystem::path& dataFolder) : _Save(playtest::disk::saveFile(dataFolder))
{
    playtest::disk::watchCommits(_Save, [this] { Keep(); });
    Keep();
}

cCommitLog::~cCommitLog()
{
    // The hook holds a pointer to this object, so it must be gone before the object is.
    playtest::disk::watchCommits(_Save, nullptr);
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
        // The loop above sees only tables that the newer copy has, so tables that vanished are
        // looked for here.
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
    return playtest::disk::contentsOf(save);
}
