/*
 * Lays out a second installation in a temporary folder and runs its programs there. The
 * constructor provides the programs, Damage builds the resource folder anew around one file, and
 * Run plays a short script. Damage must come before Run, since nothing else here makes that
 * folder.
 */
#include "Tests/Support/DamagedInstallation.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::string Garbled(std::string bytes)
{
    constexpr std::size_t STRETCH = 64;
    // Inverting every bit makes each byte touched differ from before, while the length stays. Of
    // 1000 bytes, 500 to 563 change; of 100, only 50 to 99; an empty string stays empty.
    const std::size_t middle = bytes.size() / 2;
    for (std::size_t at = middle; at < std::min(middle + STRETCH, bytes.size()); ++at)
        bytes[at] = static_cast<char>(~bytes[at]);
    return bytes;
}

cDamagedInstallation::cDamagedInstallation()
{
    const fs::path built = fs::path(BuiltProgram("playtest")).parent_path();
    fs::create_directories(_Folder.GetPath() / "bin");
    for (const char* program : {"playtest", "tarvo"})
        fs::copy_file(built / program, _Folder.GetPath() / "bin" / program);
    for (const char* file : {"libtarvo.so", "tarvo.jar"})
        fs::create_symlink(built / file, _Folder.GetPath() / "bin" / file);
    _Shipped = built.parent_path() / "resources";
}

void cDamagedInstallation::Damage(const fs::path& file, const std::optional<std::string>& bytes)
{
    const fs::path resources = _Folder.GetPath() / "resources";
    // Starting afresh lets Damage be called again for another file. Links are removed as links, so
    // the shipped files stay.
    fs::remove_all(resources);
    // Each folder on the way to the file is made, and the rest is linked, so that nothing shipped is written.
    fs::path folder;
    // For Data/zem.dat, the first round links everything but Data, and the second makes Data a
    // real folder and links everything in it but zem.dat.
    for (const fs::path& step : file)
    {
        fs::create_directories(resources / folder);
        for (const fs::directory_entry& entry : fs::directory_iterator(_Shipped / folder))
        {
            if (entry.path().filename() != step)
                fs::create_symlink(entry.path(), resources / folder / entry.path().filename());
        }
        folder /= step;
    }
    // No link stands at this path, so the write makes a new file and does not go through to the
    // shipped one.
    if (bytes)
        _Folder.Write((fs::path("resources") / file).string(), *bytes);
}

std::string cDamagedInstallation::Shipped(const fs::path& file) const
{
    std::ostringstream shipped;
    shipped << std::ifstream(_Shipped / file, std::ios::binary).rdbuf();
    return std::move(shipped).str();
}

sProgramResult cDamagedInstallation::Run(const fs::path& dataFolder) const
{
    const std::string script =
        _Folder.Write("wait.txt", "picture " + (_Folder.GetPath() / "first.png").string() + "\nframes 300\n");
    return RunProgram({Program("playtest"), "script", script, "--data", dataFolder});
}

std::string cDamagedInstallation::Program(const char* name) const
{
    return (_Folder.GetPath() / "bin" / name).string();
}
