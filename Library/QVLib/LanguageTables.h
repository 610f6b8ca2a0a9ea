/*
 * Describes the two tables behind the language centre: the list of languages with their files, and
 * the texts of one language. Each has a schema, a mapper that names the table and its columns, and
 * a record class that reads them.
 */
#pragma once

#include "Library/QVLib/Data/Record.h"

namespace QVLib
{

inline constexpr char LanguageHeader[] = R"(
<Models><Model>
  <Table name="language">CREATE TABLE ###.`language` (
    `UID` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    `Ready` INTEGER NOT NULL DEFAULT 0,
    `Code` TEXT NOT NULL DEFAULT '',
    `File` TEXT NOT NULL DEFAULT '')</Table>
  <Versions/>
</Model></Models>)";

inline constexpr char TextHeader[] = R"(
<Models><Model>
  <Table name="text">CREATE TABLE ###.`text` (
    `UID` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    `Ready` INTEGER NOT NULL DEFAULT 0,
    `Key` TEXT NOT NULL DEFAULT '',
    `Text` TEXT NOT NULL DEFAULT '')</Table>
  <Versions/>
</Model></Models>)";

/// Maps the list of languages.
struct sLanguageDOMapper : QVData::sDataObjectMapper
{
    sLanguageDOMapper() : sDataObjectMapper("`main`.`language`", {Text("Code"), Text("File")}) {}
};

/// A language code and the database that holds its texts.
class cLanguageDO : public QVData::cRecord<sLanguageDOMapper>
{
public:
    using cRecord::cRecord;
    // The loader filters by the code within its query, so it reads only the file name from the
    // record.
    QV_READ_ONLY_COLUMN(cBasicString, File);
};

/// Maps the texts of one language.
struct sTextDOMapper : QVData::sDataObjectMapper
{
    // The first `text` is the name under which the language centre attaches the database, the
    // second is the table; a new attachment name must be changed here too.
    sTextDOMapper() : sDataObjectMapper("`text`.`text`", {Text("Key"), Text("Text")}) {}
};

/// One text under its key.
class cTextDO : public QVData::cRecord<sTextDOMapper>
{
public:
    using cRecord::cRecord;
    QV_READ_ONLY_COLUMN(cBasicString, Key);
    QV_READ_ONLY_COLUMN(cBasicString, Text);
};

}
