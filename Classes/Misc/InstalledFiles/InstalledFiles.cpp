/*
 * Finds the first file in a list that the game cannot read and tells the player which one it is.
 * The kind of an entry picks its check, and the checks share one convention: an empty name means
 * readable, and any other names the file that failed. HasLayout() puts the layout ahead of the
 * extra files and hands the list to HasInstalledFiles(), which runs FindDamagedFile() and shows
 * the message box when a name comes back.
 */
#include "Classes/Misc/InstalledFiles/InstalledFiles.h"

#include "Classes/Data/ClassDataManager.h"
#include "Classes/Data/EnumIcons.h"
#include "Classes/Data/WeaponData.h"
#include "Classes/Misc/Layout/NodeLoaderLibrary.h"
#include "Classes/Script/ScriptLauncher.h"
#include "Engine/Core/Files.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Shader.h"
#include "Engine/Scene/MessageBox.h"
#include "Engine/TileMap/TileMap.h"
#include "Generated/Settings.h"
#include "Library/FTC/Parser.h"
#include "Library/QVLib/Data/DataModelHeader.h"
#include "Library/QVLib/Data/Sqlite.h"
#include "Library/QVLib/Singleton.h"

namespace
{

using Name = QVLib::cBasicString;

/// The file itself, or one that it brings along, when it cannot be read; empty when it can.
using Check = Name (*)(const Name& path);

// Turns a yes-or-no reader into a Check: "a.lua" gives an empty name when the read works and
// "a.lua" when it fails. An entry therefore needs a non-empty path, or its failure would look like
// success.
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
    // A header that yields no models counts as unreadable too.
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

// The stage is a template argument because Itself takes a function of the path alone, fixed at
// compile time.
template <engine::Shader::Stage STAGE>
bool Compiles(const Name& path)
{
    return engine::Shader::compiles(path, STAGE);
}

Name FindUnreadablePicture(const Name& path)
{
    return engine::findUnreadablePicture(path);
}

bool CanOpenTypeface(const Name& path)
{
    return engine::Font::canOpen(path);
}

// A switch and not a list of rows, so that the compiler refuses a kind without a check or with two.
Check CheckOf(eFileKind kind)
{
    switch (kind)
    {
    case eFileKind::Database:
        return Itself<CanReadDatabase>;
    case eFileKind::DatabaseHeader:
        return Itself<CanReadDatabaseHeader>;
    case eFileKind::Script:
        return Itself<CanReadScript>;
    case eFileKind::Layout:
        // This check already names the file that failed, perhaps a nested one, so it is not
        // wrapped in Itself.
        return FindUnreadableLayout;
    case eFileKind::Picture:
        return FindUnreadablePicture;
    case eFileKind::Map:
        return FindUnreadableMapFile;
    case eFileKind::Figure:
        return FTC::Parser::FindUnreadableFile;
    case eFileKind::VertexShader:
        return Itself<Compiles<engine::Shader::Stage::Vertex>>;
    case eFileKind::FragmentShader:
        return Itself<Compiles<engine::Shader::Stage::Fragment>>;
    case eFileKind::Typeface:
        return Itself<CanOpenTypeface>;
    }
    // A value outside the kinds is read as nothing at all.
    return [](const Name& path) { return path; };
}

Name FindDamaged(const sInstalledFile& file)
{
    return CheckOf(file.Kind)(file.Path);
}

}

// Stops at the first failure, so later files are not read; an empty list gives an empty name.
// cInstalledFilesCheck calls this from several threads at once, one file per call, so it must keep
// no state between calls.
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

bool HasLayout(const Name& whatStops, const Name& layoutFile, const InstalledFiles& alsoNeeded)
{
    InstalledFiles files{{eFileKind::Layout, layoutFile}};
    files.insert(files.end(), alsoNeeded.begin(), alsoNeeded.end());
    return HasInstalledFiles(whatStops, files);
}

// A picture that several entries share is listed once for each of them, and so checked again each
// time.
InstalledFiles CharacterAndWeaponPictures()
{
    InstalledFiles pictures;
    for (const auto& classData : QVLib::cSingleton<cClassDataManager>::Instance()->FindAllClassData())
        pictures.push_back({eFileKind::Picture, classData->GetIconPath()});
    for (const Name& weapon : cWeaponData::AllIconPaths())
        pictures.push_back({eFileKind::Picture, weapon});
    for (const char* badge : GetEnumPictures())
        pictures.push_back({eFileKind::Picture, badge});
    return pictures;
}

// The first argument opens the sentence: "The battle cannot start" becomes "The battle cannot
// start without" and the file's name.
void ShowDamagedFile(const Name& whatStops, const Name& file, std::function<void()> afterward)
{
    engine::showMessageBox(
        "Error", whatStops + " without " + file + ", which is missing or damaged. Please install the game again.",
        std::move(afterward));
}
