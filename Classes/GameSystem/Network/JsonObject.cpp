/*
 * Reads typed members out of a JSON text that is parsed once, on construction. Each getter looks
 * its member up in the hidden document, checks the kind and only then converts it.
 */
#include "Classes/GameSystem/Network/JsonObject.h"

#include <nlohmann/json.hpp>

#include <utility>

struct cJsonObject::sDocument
{
    nlohmann::json Root;

    const nlohmann::json& Member(const char* name) const
    {
        // A null value is no number, boolean or string, so each getter turns a missing member into
        // nothing.
        static const nlohmann::json missing;
        const auto member = Root.find(name);
        return member != Root.end() ? *member : missing;
    }
};

cJsonObject::cJsonObject(std::string_view text) : _Document(std::make_unique<sDocument>())
{
    constexpr bool throwsOnError = false;
    // A broken text gives a discarded value instead of an exception, and lookups in it find no
    // member.
    _Document->Root = nlohmann::json::parse(text, nullptr, throwsOnError);
}

cJsonObject::~cJsonObject() = default;

std::optional<int> cJsonObject::GetInt(const char* name) const
{
    const nlohmann::json& member = _Document->Member(name);
    if (!member.is_number_integer())
        return std::nullopt;
    // The library stores 3000000000 as unsigned; it exceeds a 32-bit int and so reads as nothing
    // rather than wrapping.
    const bool fits = member.is_number_unsigned() ? std::in_range<int>(member.get<std::uint64_t>())
                                                  : std::in_range<int>(member.get<std::int64_t>());
    return fits ? std::optional(member.get<int>()) : std::nullopt;
}

std::optional<bool> cJsonObject::GetBool(const char* name) const
{
    const nlohmann::json& member = _Document->Member(name);
    return member.is_boolean() ? std::optional(member.get<bool>()) : std::nullopt;
}

std::optional<QVLib::cBasicString> cJsonObject::GetString(const char* name) const
{
    const nlohmann::json& member = _Document->Member(name);
    if (!member.is_string())
        return std::nullopt;
    return member.get<std::string>();
}
