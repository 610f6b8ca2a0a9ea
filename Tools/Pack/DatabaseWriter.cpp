/*
 * Creates a keyed database from a header's text and fills it within one transaction. The
 * constructor sets the key, has the game's own upgrade code make the tables and begins the
 * transaction. Insert checks a row against the column types that SQLite reports before it writes
 * the row, and Finish commits, so it must follow the last Insert.
 */
#include "Tools/Pack/DatabaseWriter.h"

#include "Generated/Settings.h"
#include "Library/QVLib/Data/DataModel.h"
#include "Library/QVLib/Data/DataModelHeader.h"
#include "Library/QVLib/Format.h"

#include <charconv>

namespace Pack
{
namespace
{

using namespace QVLib::QVData;
using QVLib::MakeFormatString;

template <class Number>
bool IsNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so the whole cell must be consumed:
    // "12" is an INTEGER, while "12a" and "1.5" are not.
    return error == std::errc() && end == text.data() + text.size();
}

bool FitsType(const std::string& cell, const std::string& type)
{
    if (type == "INTEGER")
    {
        return IsNumber<std::int64_t>(cell);
    }
    return type != "REAL" || IsNumber<double>(cell);
}

}

cDatabaseWriter::cDatabaseWriter(Path file, const std::string& headerText)
    : _File(std::move(file)), _Connection(OpenDatabase(_File.string()))
{
    const cDataModelHeader header(headerText, false, "main", false);
    // The order matters: the key is set before the upgrade touches the tables, and the transaction
    // begins only after both.
    if (!sqlite3_key(_Connection, Settings::DatabasePassPhrase) ||
        !cDataModel::UpgradeDatabase(_Connection, "main", header) || !Execute(_Connection, "BEGIN"))
    {
        throw cContentError(_File, "cannot be created");
    }
}

void cDatabaseWriter::Insert(const std::string& table, const sRow& row)
{
    CheckCells(table, row);

    // Ready opens the list, so that every other column can follow a comma and a row of empty cells
    // still makes a valid statement.
    std::string columns = "`Ready`";
    std::string values = "1";
    for (const auto& [column, cell] : row.cells)
    {
        if (!cell.empty())
        {
            // Names go in unescaped because CheckCells has matched them with the table's own
            // columns.
            columns += ",`" + column + "`";
            values += "," + Quote(cell);
        }
    }
    if (!Execute(_Connection, "INSERT INTO `" + table + "` (" + columns + ") VALUES (" + values + ")"))
    {
        throw row.MakeError(GetLastError(_Connection));
    }
}

void cDatabaseWriter::Finish()
{
    if (!Commit(_Connection))
    {
        throw cContentError(_File, "cannot be written");
    }
}

const cDatabaseWriter::ColumnTypes& cDatabaseWriter::GetColumnTypes(const std::string& table)
{
    constexpr int NameField = 1;
    constexpr int TypeField = 2;

    ColumnTypes& types = _Tables[table];
    // SQLite is asked on first use. An unknown table yields no rows, so its types stay empty,
    // which is how CheckCells recognises it.
    if (types.empty())
    {
        Select(_Connection, "PRAGMA table_info(" + Quote(table) + ")", [&](int, char** fields, char**) {
            types[fields[NameField]] = fields[TypeField];
            return true;
        });
    }
    return types;
}

void cDatabaseWriter::CheckCells(const std::string& table, const sRow& row)
{
    const ColumnTypes& types = GetColumnTypes(table);
    if (types.empty())
    {
        throw row.MakeError("the header has no table " + table);
    }
    for (const auto& [column, cell] : row.cells)
    {
        const auto type = types.find(column);
        if (type == types.end())
        {
            throw row.MakeError(MakeFormatString("table %s has no column \"%s\"", table, column));
        }
        // Empty cells pass whatever the type, since Insert leaves them out.
        if (!cell.empty() && !FitsType(cell, type->second))
        {
            throw row.MakeError(MakeFormatString("%s must be %s, not \"%s\"", column, type->second, cell));
        }
    }
}

std::string GetTableName(const Path& file, const Path& folder)
{
    const std::string name = file.lexically_relative(folder);
    return name.substr(0, name.find_first_of("./"));
}

}
