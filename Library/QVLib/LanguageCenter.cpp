#include "Library/QVLib/LanguageCenter.h"

#include "Library/QVLib/Data/DataModel.h"
#include "Library/QVLib/LanguageTables.h"

namespace QVLib
{

bool cLanguageCenter::SetUp(const cBasicString& directory, const cBasicString& name, const cBasicString& passPhrase,
                            const cBasicString& languageCode)
{
    QVData::cDataModel model;
    if (!model.SetUp(directory, name, LanguageHeader, passPhrase))
    {
        return false;
    }

    const auto languages = model.InternalFetch<cLanguageDO>("`Code` = " + QVData::Quote(languageCode));
    if (languages.size() != 1 || !model.AttachDataModelWithHeader(languages.front()->GetFile(), TextHeader, "text"))
    {
        return false;
    }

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
