#include "Classes/Misc/InstalledFiles/InstalledFiles.h"

#include "Classes/Misc/Layout/NodeLoaderLibrary.h"
#include "Classes/Script/ScriptLauncher.h"
#include "Engine/Core/Files.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/Shader.h"
#include "Engine/Scene/MessageBox.h"
#include "Engine/TileMap/TileMap.h"
#include "Generated/Settings.h"
#include "Library/FTC/Parser.h"
#include "Library/QVLib/Data/DataModelHeader.h"
#include "Library/QVLib/Data/Sqlite.h"

#include <algorithm>
#include <utility>

namespace
{

using Name = QVLib::cBasicString;

/// The file itself, or one that it brings along, when it cannot be read; empty when it can.
using Check = Name (*)(const Name& path);

template <bool (*CanRead)(const Name& path)>
Name Itself(const Name& path)
{
    return CanRead(path) ? Name() : path;
}

bool CanReadDatabase(const Name& path)
{
    const Name file = engine::files::find(path);
    return !file.empty() && QVLib::QVData::CanReadDatabase(file, Settings::DatabasePassPhrase);
}

bool CanReadDatabaseHeader(const Name& path)
{
    const Name file = engine::files::find(path);
    constexpr bool IS_ENCIPHERED = Settings::DatabasePassPhrase[0] != '\0';
    return !file.empty() &&
           !QVLib::QVData::cDataModelHeader(file, /*isFilePath=*/true, "main", IS_ENCIPHERED).GetModels().empty();
}

bool CanReadScript(const Name& path)
{
    return ReadLuaScript(path).has_value();
}

Name FindUnreadableLayout(const Name& path)
{
    return FindUnreadableLayoutFile(path);
}

Name FindUnreadableMapFile(const Name& path)
{
    return engine::TileMap::findUnreadableFile(path);
}

template <engine::Shader::Stage STAGE>
bool Compiles(const Name& path)
{
    return engine::Shader::compiles(path, STAGE);
}

bool CanOpenTypeface(const Name& path)
{
    return engine::Font::canOpen(path);
}

constexpr std::pair<eFileKind, Check> CHECKS[] = {
    {eFileKind::Database, Itself<CanReadDatabase>},
    {eFileKind::DatabaseHeader, Itself<CanReadDatabaseHeader>},
    {eFileKind::Script, Itself<CanReadScript>},
    {eFileKind::Layout, FindUnreadableLayout},
    {eFileKind::Map, FindUnreadableMapFile},
    {eFileKind::Figure, FTC::Parser::FindUnreadableFile},
    {eFileKind::VertexShader, Itself<Compiles<engine::Shader::Stage::Vertex>>},
    {eFileKind::FragmentShader, Itself<Compiles<engine::Shader::Stage::Fragment>>},
    {eFileKind::Typeface, Itself<CanOpenTypeface>},
};
static_assert(std::size(CHECKS) == static_cast<std::size_t>(eFileKind::Typeface) + 1, "a kind without a check");

Name FindDamaged(const sInstalledFile& file)
{
    const auto* row = std::ranges::find(CHECKS, file.Kind, &std::pair<eFileKind, Check>::first);
    return row->second(file.Path);
}

}

Name FindDamagedFile(const InstalledFiles& files)
{
    for (const sInstalledFile& file : files)
    {
        if (Name damaged = FindDamaged(file); !damaged.empty())
            return damaged;
    }
    return {};
}

bool HasInstalledFiles(const Name& whatStops, const InstalledFiles& files)
{
    const Name damaged = FindDamagedFile(files);
    if (!damaged.empty())
        ShowDamagedFile(whatStops, damaged);
    return damaged.empty();
}

void ShowDamagedFile(const Name& whatStops, const Name& file)
{
    engine::showMessageBox("Error", whatStops + " without " + file +
                                        ", which is missing or damaged. Please install the game again.");
}
