#pragma once

#include "Library/QVLib/Data/Sqlite.h"
#include "Tools/Pack/Csv.h"

#include <map>
#include <string>

namespace Pack
{

/// Makes a keyed database with the tables of a header, just as the game would, and fills it with ready rows.
class cDatabaseWriter
{
public:
    cDatabaseWriter(Path file, const std::string& headerText);

    /// A column without a cell, or with an empty one, takes its default.
    void Insert(const std::string& table, const sRow& row);
    void Finish();

private:
    /// The declared type of each column, by name.
    using ColumnTypes = std::map<std::string, std::string>;

    const ColumnTypes& GetColumnTypes(const std::string& table);
    void CheckCells(const std::string& table, const sRow& row);

    Path _File;
    QVLib::QVData::Connection _Connection;
    std::map<std::string, ColumnTypes> _Tables;
};

/// weapon.csv, weapon.swords.csv and weapon/swords.csv all belong to the table weapon.
std::string GetTableName(const Path& file, const Path& folder);

}
