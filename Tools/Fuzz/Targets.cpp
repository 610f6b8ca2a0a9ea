#include "Tools/Fuzz/Targets.h"

#include "Classes/GameSystem/Network/JsonObject.h"
#include "Classes/GameSystem/Network/ServerReplies.h"
#include "Classes/GameSystem/Store/StoreProduct.h"
#include "Engine/Core/Object.h"
#include "Engine/Layout/Format/LayoutParser.h"
#include "Engine/TileMap/TileMap.h"
#include "Library/FTC/AnimationCache.h"
#include "Library/FTC/Character.h"
#include "Library/QVLib/ByteArray.h"
#include "Library/QVLib/Data/DataModelHeader.h"
#include "Library/QVLib/Format.h"
#include "Tools/Playtest/Driver/ScratchFolder.h"

#include <fstream>

namespace fuzz
{

namespace
{

const std::filesystem::path sources = TARVO_SOURCES;

/// Returns the file's path. It lies in a folder that lasts as long as the process.
std::string writeFile(const char* name, std::string_view bytes)
{
    static const playtest::ScratchFolder folder;
    const std::filesystem::path file = folder.path() / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

/// The picture that the seeds of maps and figures name.
void provideImage()
{
    static const std::string image = writeFile("image.pgm", "P5 4 4 255\n0123456789abcdef");
}

/// Whatever the bytes decipher to, they must also survive being enciphered.
bool readEncipheredFile(std::string_view bytes)
{
    const QVLib::cByteArray key("0123456789abcdef");
    QVLib::cByteArray file;
    file.AssignData(bytes.data(), static_cast<int>(bytes.size()), /*decrypt=*/false);
    QVLib::cByteArray(file).AESDecrypt(key);

    if (!file.AESEncrypt(key))
        return false;
    if (!file.AESDecrypt(key) || file.GetView() != bytes)
        throw std::logic_error("the cipher has changed the bytes");
    return true;
}

bool readDatabaseHeader(std::string_view bytes)
{
    const QVLib::QVData::cDataModelHeader header(std::string(bytes), /*isFilePath=*/false, "data", /*isBinary=*/false);
    return !header.GetModels().empty();
}

bool readFormatText(std::string_view bytes)
{
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    const auto text = QVLib::MakeFormatText(bytes, "Tarvo", 2, 1e300, lowest);
    const auto string = QVLib::MakeFormatString(bytes, "Tarvo", 2, 1e300, lowest);
    return text != bytes || string != bytes;
}

/// Empty when there is none.
std::string findLayoutSource(const std::filesystem::path& path)
{
    const auto source = sources / "Content/Layouts" / path.lexically_relative("UI/CCB").replace_extension(".xml");
    std::error_code error;
    return is_regular_file(source, error) ? source : "";
}

bool readLayout(std::string_view bytes)
{
    const std::string file = writeFile("layout.xml", bytes);
    engine::LayoutParser parser([&](const std::string& path) { return path == file ? file : findLayoutSource(path); });
    try
    {
        return parser.parse(file, "UI/CCB/Theme.ccbi") != nullptr;
    }
    catch (const engine::LayoutError&)
    {
        return false;
    }
}

bool readMap(std::string_view bytes)
{
    provideImage();
    const bool isRead = engine::TileMap::load(writeFile("map.tmx", bytes)) != nullptr;
    engine::drainReleasePool();
    return isRead;
}

void playFigure(FTC::Character& figure)
{
    constexpr int updates = 8;
    constexpr float secondsOfAnUpdate = 0.05f;
    figure.PlayAnimation("attack", /*loop=*/false, /*queue=*/false, "");
    figure.PlayAnimation("idle", /*loop=*/true, /*queue=*/true, "");
    for (int update = 0; update < updates; ++update)
        figure.update(secondsOfAnUpdate);
}

/// The bytes stand for both files of a figure, each of which looks for its own root element.
bool readAnimation(std::string_view bytes)
{
    provideImage();
    writeFile("figure/sheets.dat", bytes);
    const std::filesystem::path file = writeFile("figure/animations.dat", bytes);
    const auto figure = FTC::Character::createFromXMLFile(file.parent_path().string() + '/');
    if (figure)
        playFigure(*figure);
    QVLib::cSingleton<FTC::AnimationCache>::Instance()->Clear();
    engine::drainReleasePool();
    return figure != nullptr;
}

/// The web server's replies and the store's details of a product are all JSON objects. Each reply is read as the
/// command that asked for it reads it.
bool readReply(std::string_view bytes)
{
    const cJsonObject reply(bytes);
    const bool isServed = IsServedReply(/*succeeded=*/true, reply);
    const bool grants = ReadCheckInfoReply(reply, "salt~=&0").has_value();
    const bool givesCode = ReadInviteCodeReply(reply).has_value();
    const bool tellsTime = ReadServerTimeReply(reply).has_value();

    cGPStoreProduct product("pack", 1);
    product.Update(std::string(bytes));
    return (isServed && (grants || givesCode || tellsTime)) || product.HasDisplayFields();
}

}

const std::map<std::string, Target>& targets()
{
    static const std::map<std::string, Target> all = {
        {"animation", readAnimation},
        {"database-header", readDatabaseHeader},
        {"enciphered-file", readEncipheredFile},
        {"format-text", readFormatText},
        {"layout", readLayout},
        {"map", readMap},
        {"reply", readReply},
    };
    return all;
}

std::filesystem::path seedFolder(const std::string& name)
{
    return sources / "Tools/Fuzz/Seeds" / name;
}

}
