#pragma once

#include "Tools/Pack/ContentError.h"

#include <map>
#include <string>
#include <vector>

namespace Pack
{

/// The cells of one row, by column name.
using Cells = std::map<std::string, std::string>;

/// One row of a table, and where it was written.
struct sRow
{
    Path file;
    int line = 0;
    Cells cells;

    cContentError MakeError(const std::string& reason) const { return {file, line, reason}; }
};

/// Reads a table whose first row names the columns. Blank lines and lines that begin with # are skipped.
std::vector<sRow> ReadCsv(const Path& file);

}
