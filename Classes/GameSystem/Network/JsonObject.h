#pragma once

#include "Library/QVLib/String.h"

#include <memory>
#include <optional>

/// The members of a JSON object. One that is missing or of another kind reads as nothing, as do all of a broken text.
class cJsonObject
{
public:
    explicit cJsonObject(std::string_view text);
    ~cJsonObject();

    std::optional<int> GetInt(const char* name) const;
    std::optional<bool> GetBool(const char* name) const;
    std::optional<QVLib::cBasicString> GetString(const char* name) const;

private:
    struct sDocument;

    std::unique_ptr<sDocument> _Document;
};
