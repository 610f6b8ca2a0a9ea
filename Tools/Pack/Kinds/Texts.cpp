#include "Tools/Pack/Kinds.h"

#include "Library/QVLib/Format.h"
#include "Library/QVLib/LanguageTables.h"
#include "Tools/Pack/DatabaseWriter.h"

// The tables in Text/CODE become Language/text_CODE.dat, and Language/language.dat lists those.
namespace Pack
{
namespace
{

constexpr char FallbackCode[] = "en";

using TextsByKey = std::map<std::string, sRow>;
using FilesByCode = std::map<std::string, std::vector<Path>>;

TextsByKey ReadTexts(const std::vector<Path>& files)
{
    TextsByKey texts;
    for (const Path& file : files)
    {
        for (sRow& row : ReadCsv(file))
        {
            if (row.cells["Key"].empty() || !row.cells.contains("Text"))
            {
                throw row.MakeError("expected a Key and a Text");
            }
            const auto [entry, isNew] = texts.try_emplace(row.cells["Key"], row);
            if (!isNew)
            {
                throw row.MakeError(QVLib::MakeFormatString("%s is already given at %s:%d", entry->first,
                                                            entry->second.file.string(), entry->second.line));
            }
        }
    }
    return texts;
}

void PackLanguage(const std::string& code, const FilesByCode& files, const std::string& database,
                  cDatabaseWriter& languages, const cOutputs& outputs)
{
    TextsByKey texts = ReadTexts(files.at(code));
    if (files.contains(FallbackCode))
    {
        texts.merge(ReadTexts(files.at(FallbackCode)));
    }

    cDatabaseWriter writer(outputs.PathOf("Language/" + database + ".dat"), QVLib::TextHeader);
    for (const auto& [key, row] : texts)
    {
        writer.Insert("text", row);
    }
    writer.Finish();
    languages.Insert("language", {.file = code, .cells = {{"Code", code}, {"File", database}}});
}

void PackLanguages(const FilesByCode& files, const cOutputs& outputs)
{
    cDatabaseWriter languages(outputs.PathOf("Language/language.dat"), QVLib::LanguageHeader);
    for (const auto& [code, tables] : files)
    {
        PackLanguage(code, files, "text_" + code, languages, outputs);
    }
    languages.Finish();
}

}

void AddTextJobs(cPlan& plan)
{
    const Path folder = plan.Source("Text");
    const std::vector<Path> inputs = FindFiles(folder, ".csv");

    FilesByCode files;
    for (const Path& file : inputs)
    {
        files[*file.lexically_relative(folder).begin()].push_back(file);
    }
    if (!files.empty())
    {
        plan.Add({"Language", inputs, std::bind_front(PackLanguages, files)});
    }
}

}
