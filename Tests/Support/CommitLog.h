#pragma once

#include "Tests/Support/TemporaryFolder.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

/// Keeps what the save held after each transaction that this process committed to it, so that a test can tell into how
/// many steps an action falls. A kill can only ever leave one of these states behind.
class cCommitLog
{
public:
    /// Starts with the save as it is now, which must be between transactions.
    explicit cCommitLog(const std::filesystem::path& dataFolder);
    cCommitLog(const cCommitLog&) = delete;
    cCommitLog& operator=(const cCommitLog&) = delete;
    ~cCommitLog();

    /// For each commit that changed what a restarted game would read, the tables that it changed.
    std::vector<std::set<std::string>> Changes() const;

private:
    using Contents = std::map<std::string, std::string>;

    void Keep();
    /// The rows of every table that a game reads back, as text.
    Contents Read(const std::filesystem::path& save) const;

    std::filesystem::path _Save;
    cTemporaryFolder _Copies;
    int _Count = 0;
};
