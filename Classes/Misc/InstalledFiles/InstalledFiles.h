#pragma once

#include "Library/QVLib/String.h"

#include <functional>
#include <vector>

/// What a file of the installation is read as, which decides how it is checked.
enum class eFileKind
{
    Database,
    /// The tables that a database holds, and the scripts that make them.
    DatabaseHeader,
    Script,
    /// A screen's layout, with the layouts that it nests and the pictures that they name.
    Layout,
    /// A picture, as the size in use has it; named as "HD/UI/head_general.png".
    Picture,
    /// A map, with the pictures of its tiles.
    Map,
    /// A figure's folder, with its sheets and its animations.
    Figure,
    /// Compiling one needs a GL context, which only a host that draws has.
    VertexShader,
    FragmentShader,
    Typeface,
};

/// A file that the game ships, by its path in the installation.
struct sInstalledFile
{
    eFileKind Kind;
    QVLib::cBasicString Path;
};

using InstalledFiles = std::vector<sInstalledFile>;

/// The first of the files that cannot be read as its kind: the file itself, or one that it brings along, such as the
/// pictures of a map's tiles. Empty when all can be read.
QVLib::cBasicString FindDamagedFile(const InstalledFiles& files);

/// Checks the files that something needs before it begins, and when one cannot be read, tells the player that it
/// cannot go on without that file. False then. The game's files are checked when it is built, so only a damaged
/// installation lacks one, and the cure is to install it again.
bool HasInstalledFiles(const QVLib::cBasicString& whatStops, const InstalledFiles& files);

/// Checks the layout of a screen as the screen opens, with the pictures that it names and any other files that the
/// screen needs, so that a damaged one is named instead of nothing opening.
bool HasLayout(const QVLib::cBasicString& whatStops, const QVLib::cBasicString& layoutFile,
               const InstalledFiles& alsoNeeded = {});

/// The pictures that the code chooses for characters and weapons, rather than a layout: the head of every class, the
/// picture of every kind of weapon, and the badges of ranks, class types and grades. The screens that show characters
/// or weapons check them as they open.
InstalledFiles CharacterAndWeaponPictures();

/// The message of a file of the installation that is missing or damaged, in the engine's message box. What is given
/// runs once the player has tapped it away, such as the end of a game that cannot go on.
void ShowDamagedFile(const QVLib::cBasicString& whatStops, const QVLib::cBasicString& file,
                     std::function<void()> afterward = nullptr);
