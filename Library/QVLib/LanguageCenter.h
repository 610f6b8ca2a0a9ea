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

    /// Loads the texts that the database `name` lists for the language code. A failure keeps the old texts.
    bool SetUp(const cBasicString& directory, const cBasicString& name, const cBasicString& passPhrase,
               const cBasicString& languageCode);

    /// The text of the key, with its line breaks made real, or the key itself when it has no text.
    cBasicString GetText(const cBasicString& key) const;
    const TextMap& GetTextMap() const { return _TextMap; }
    /// The database that the last set-up could not read; empty after one that succeeded.
    const cBasicString& GetUnreadableFile() const { return _UnreadableFile; }

private:
    TextMap _TextMap;
    cBasicString _UnreadableFile;
};

}
