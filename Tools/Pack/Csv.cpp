/*
 * Reads a table in one pass over text held in memory. The parser's view shrinks from the front as
 * cells are taken, and the same step counts newlines so that errors can name a line. ReadCsv calls
 * FindRecord before each TakeRecord, takes the first record as the column names and keys the cells
 * of later records by them.
 */
#include "Tools/Pack/Csv.h"

#include "Library/QVLib/Format.h"
#include "Tools/Pack/Files.h"

#include <algorithm>
#include <set>

namespace Pack
{
namespace
{

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Splits a file into records of cells.
class cCsvParser
{
public:
    explicit cCsvParser(const Path& file) : _File(file), _Text(QVLib::ReplaceSubString(ReadFile(file), "\r\n", "\n"))
    {
        // Left in place, the mark would become part of the first column's name.
        Take(ByteOrderMark);
    }

    /// Skips to the next record; false at the end of the file.
    bool FindRecord()
    {
        while (_Rest.starts_with('#') || _Rest.starts_with('\n'))
        {
            TakeUntil("\n");
            Take("\n");
        }
        _RecordLine = _Line;
        return !_Rest.empty();
    }

    std::vector<std::string> TakeRecord()
    {
        std::vector<std::string> cells;
        // A comma promises another cell, even an empty one: "a,b," gives three cells, the last of
        // them empty.
        do
        {
            cells.push_back(Take("\"") ? TakeQuotedCell() : TakeUntil(",\n"));
        } while (Take(","));

        if (!_Rest.empty() && !Take("\n"))
        {
            throw MakeError("text follows a closing quote; write a quote inside a cell as \"\"");
        }
        return cells;
    }

    int GetRecordLine() const { return _RecordLine; }
    cContentError MakeError(const std::string& reason) const { return {_File, _RecordLine, reason}; }

private:
    std::string TakeQuotedCell()
    {
        std::string cell = TakeUntil("\"");
        // Each doubled quote adds one quote and the text up to the next: "a""b" is read as a, then
        // as a"b.
        while (Take("\"\""))
        {
            cell += '"' + TakeUntil("\"");
        }
        if (!Take("\""))
        {
            throw MakeError("a quote is never closed");
        }
        return cell;
    }

    bool Take(std::string_view text) { return _Rest.starts_with(text) && !Advance(text.size()).empty(); }

    std::string TakeUntil(std::string_view stops) { return std::string(Advance(_Rest.find_first_of(stops))); }

    std::string_view Advance(std::size_t length)
    {
        // When no stop is left, the length is npos; substr cuts it to what remains, so the last
        // cell needs no newline after it.
        const std::string_view taken = _Rest.substr(0, length);
        _Rest.remove_prefix(taken.size());
        _Line += static_cast<int>(std::ranges::count(taken, '\n'));
        return taken;
    }

    Path _File;
    std::string _Text;
    // Views _Text, so it must be declared after it; a copied parser would still view the
    // original's text.
    std::string_view _Rest = _Text;
    int _Line = 1;
    int _RecordLine = 1;
};

}

std::vector<sRow> ReadCsv(const Path& file)
{
    cCsvParser parser(file);
    if (!parser.FindRecord())
    {
        throw parser.MakeError("expected a line of column names");
    }
    const std::vector<std::string> columns = parser.TakeRecord();
    if (std::set(columns.begin(), columns.end()).size() != columns.size())
    {
        throw parser.MakeError("a column is named twice");
    }

    std::vector<sRow> rows;
    while (parser.FindRecord())
    {
        const std::vector<std::string> cells = parser.TakeRecord();
        if (cells.size() != columns.size())
        {
            throw parser.MakeError(
                QVLib::MakeFormatString("expected %d cells, found %d", columns.size(), cells.size()));
        }
        sRow& row = rows.emplace_back(sRow{file, parser.GetRecordLine(), {}});
        for (std::size_t index = 0; index < columns.size(); ++index)
        {
            row.cells[columns[index]] = cells[index];
        }
    }
    return rows;
}

}
