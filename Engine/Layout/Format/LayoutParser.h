#pragma once

#include "Engine/Layout/Format/LayoutDocument.h"

#include <functional>
#include <memory>
#include <set>

namespace engine
{

struct Definitions;

/// Turns layout files into documents, reading each file once. It needs no display, so tools check content with it.
class LayoutParser
{
public:
    /// Gives the file on disk for a layout's path, or an empty text when there is none.
    using Locator = std::function<std::string(const std::string& path)>;

    explicit LayoutParser(Locator locate) : _locate(std::move(locate)) {}

    /// Null for a file that only holds definitions. `theme` may be empty. Throws LayoutError.
    std::shared_ptr<const LayoutDocument> parse(const std::string& path, const std::string& theme);

private:
    const Markup& load(const std::string& path, const SourceLine& wantedAt);
    void collectDefinitions(const Markup& file, Definitions& definitions, std::set<const Markup*>& seen);

    Locator _locate;
    std::map<std::string, Markup> _files;
    std::map<std::pair<const Markup*, std::string>, std::shared_ptr<const LayoutDocument>> _documents;
};

}
