/*
 * Fills the text map in two stages: the first database tells which file holds the texts of the
 * language, and that file is then attached and read in full. Later lookups use the map alone.
 */
#include "Library/QVLib/LanguageCenter.h"

#include "Engine/Core/Log.h"
#include "Library/QVLib/Data/DataModel.h"
#include "Library/QVLib/LanguageTables.h"

namespace QVLib
{

bool cLanguageCenter::SetUp(const cBasicString& directory, const cBasicString& name, const cBasicString& passPhrase,
                            const cBasicString& languageCode)
{
    using QVData::eMissingDatabase;
    QVData::cDataModel model;
    if (!model.SetUp(directory, name, LanguageHeader, passPhrase, eMissingDatabase::Refuse))
    {
        engine::logError(QVData::DatabaseFile(directory, name) + " cannot be read");
        return false;
    }

    const auto languages = model.InternalFetch<cLanguageDO>("`Code` = " + QVData::Quote(languageCode));
    // An unknown code and one that is listed twice both fail here, without a log entry.
    if (languages.size() != 1)
    {
        return false;
    }
    const cBasicString& texts = languages.front()->GetFile();
    // The name "text" must match the schema in the text mapper's table name.
    if (!model.AttachDataModelWithHeader(texts, TextHeader, "text", eMissingDatabase::Refuse))
    {
        engine::logError(QVData::DatabaseFile(directory, texts) + " cannot be read");
        return false;
    }

    // Cleared only now, when nothing above can fail any more and cost the old texts.
    _TextMap.clear();
    for (const auto& row : model.Fetch<cTextDO>())
    {
        _TextMap.insert(row->GetKey(), row->GetText());
    }
    return true;
}

cBasicString cLanguageCenter::GetText(const cBasicString& key) const
{
    const cBasicString* text = _TextMap.find(key);
    return text ? ReplaceSubString(*text, "\\n", "\n") : key;
}

}
