#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/String.h"

#include <memory>

namespace QVLib::QVData
{

/// The tables of a database, each with the scripts that create and upgrade it; a faulty header has none.
class cDataModelHeader
{
public:
    /// One table. In its scripts, "###" has been replaced by the schema.
    struct sDataModelInfo
    {
        cBasicString tableName;
        cBasicString createScript;
        cVector<cBasicString> versionScripts;
    };

    using Models = cVector<std::shared_ptr<const sDataModelInfo>>;

    /// The source is the XML itself, or the path of a file that holds it and is deciphered.
    cDataModelHeader(const cBasicString& source, bool isFilePath, const cBasicString& schema, bool isBinary);

    const Models& GetModels() const { return _Models; }

private:
    static Models ParseHeader(cBasicString xml, const cBasicString& schema);

    Models _Models;
};

}
