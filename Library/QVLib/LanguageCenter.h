#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/String.h"

namespace QVLib
{

/// The texts of one language, read once from the language databases.
class cLanguageCenter
{
public:
    using TextMap = cHashMap<cBasicString, cBasicString>;

    virtual ~cLanguageCenter() = default;

    /// Loads the texts that the database `name` lists for the language code. A failure keeps the old texts, and logs
    /// the database that it could not read.
    bool SetUp(const cBasicString& directory, const cBasicString& name, const cBasicString& passPhrase,
               const cBasicString& languageCode);

    /// The text of the key, with its line breaks made real, or the key itself when it has no text.
    cBasicString GetText(const cBasicString& key) const;
    const TextMap& GetTextMap() const { return _TextMap; }

private:
    TextMap _TextMap;
};

}
