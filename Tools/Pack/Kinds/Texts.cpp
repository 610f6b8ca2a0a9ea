/*
 * Plans one job that writes a database for each language and the list of them, and one more for
 * each language that has a names file, which only checks its texts. The folder right under Text
 * gives the language's code. Both kinds of job read the tables through ReadTexts, so a key given
 * twice in a language stops either.
 */
#include "Tools/Pack/Kinds.h"

#include "Library/QVLib/Format.h"
#include "Library/QVLib/LanguageTables.h"
#include "Tools/Pack/DatabaseWriter.h"

#include <cctype>

// The tables in Text/CODE become Language/text_CODE.dat, and Language/language.dat lists those.
namespace Pack
{
namespace
{

constexpr char FallbackCode[] = "en";
// Beside a language's tables: the one name of each place, person and kind of enemy, and the words that its texts
// must not call it by.
constexpr char NamesFile[] = "Names.txt";

using TextsByKey = std::map<std::string, sRow>;
using FilesByCode = std::map<std::string, std::vector<Path>>;

TextsByKey ReadTexts(const std::vector<Path>& files)
{
    TextsByKey texts;
    for (const Path& file : files)
    {
        for (sRow& row : ReadCsv(file))
        {
            // Looking up the Key adds an empty one where the column is missing, so both cases are
            // refused alike. A Text must be there but may be empty.
            if (row.cells["Key"].empty() || !row.cells.contains("Text"))
            {
                throw row.MakeError("expected a Key and a Text");
            }
            // The first row stays in the map, so that the error can tell where the key was given
            // before.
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
        // Only moves keys that are not there yet, so a language's own texts win and gaps are
        // filled in English. For the fallback language itself this adds nothing.
        texts.merge(ReadTexts(files.at(FallbackCode)));
    }

    cDatabaseWriter writer(outputs.PathOf("Language/" + database + ".dat"), QVLib::TextHeader);
    // The map is sorted, so rows are written in the order of their keys, however the tables are
    // arranged.
    for (const auto& [key, row] : texts)
    {
        writer.Insert("text", row);
    }
    writer.Finish();
    languages.Insert("language", {.file = code, .cells = {{"Code", code}, {"File", database}}});
}

/// The words of a text, in lower case; a letter outside ASCII is taken as a part of its word.
std::vector<std::string> WordsOf(const std::string& text)
{
    // There is always a last word to add to, at first an empty one. Anything but a letter ends a
    // word, and several such characters in a row end it once: "The orc's axe" gives the, orc, s
    // and axe.
    std::vector<std::string> words(1);
    for (const char c : text)
    {
        // A plain char may be negative, which isalpha and tolower do not accept.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalpha(byte) || byte >= 0x80)
            words.back() += static_cast<char>(std::tolower(byte));
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

/// Refuses a text that calls something by another name than its own, or by that name's plural.
void CheckNames(const Path& namesFile, const std::vector<Path>& files)
{
    std::map<std::string, std::string> names; // by the word that is refused
    for (const sRow& row : ReadCsv(namesFile))
    {
        const auto name = row.cells.find("Name");
        const auto others = row.cells.find("Not");
        // The order matters: each cell is read only after it is known to exist.
        if (name == row.cells.end() || name->second.empty() || others == row.cells.end() ||
            WordsOf(others->second).empty())
        {
            throw row.MakeError("expected a Name and the words, each of one word, that are Not it");
        }
        for (const std::string& word : WordsOf(others->second))
        {
            // A word refused for two names keeps the first one.
            names.try_emplace(word, name->second);
        }
    }
    for (const auto& [key, row] : ReadTexts(files))
    {
        for (const std::string& word : WordsOf(row.cells.at("Text")))
        {
            // For "foxes" this tries fox, foxe and foxes. The empty ending fits any word and
            // stands for the word itself.
            for (const std::string_view plural : {"es", "s", ""})
            {
                // The word must be longer than the ending, so that a lone "s" is not cut down to
                // nothing. Where an ending does not fit, the whole word is looked up.
                const bool isPlural = word.ends_with(plural) && word.size() > plural.size();
                const auto name = names.find(isPlural ? word.substr(0, word.size() - plural.size()) : word);
                if (name != names.end())
                {
                    throw row.MakeError(
                        QVLib::MakeFormatString("%s says \"%s\" for %s", key, name->first, name->second));
                }
            }
        }
    }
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
        // The first part of the relative path is the code: Text/de/menu.csv goes to "de".
        files[*file.lexically_relative(folder).begin()].push_back(file);
    }
    if (!files.empty())
    {
        // One job takes all languages, since they share language.dat and each may need the
        // fallback's tables. The job keeps its own copy of the file lists.
        plan.Add({"Language", inputs, std::bind_front(PackLanguages, files)});
    }
    for (const auto& [code, tables] : files)
    {
        const Path names = folder / code / NamesFile;
        if (std::filesystem::exists(names))
        {
            std::vector<Path> read = tables;
            read.push_back(names);
            // Only the language's own tables are checked, not the fallback texts that PackLanguage
            // fills in.
            plan.Add({"Names " + code, read, [names, tables](const cOutputs&) { CheckNames(names, tables); }});
        }
    }
}

}
