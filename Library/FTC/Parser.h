#pragma once

#include "Library/QVLib/String.h"

#include <memory>

namespace FTC
{

class Character;

/// Reads a character folder: sheets.dat into a character's parts, animations.dat into the animation cache.
class Parser
{
public:
    /// The path ends in a slash. A filter names the only animation to read; an empty one reads them all.
    bool ParseXML2Character(const QVLib::cBasicString& path, const std::shared_ptr<Character>& character,
                            const QVLib::cBasicString& filter);
    static bool ParseSheetXML2Character(const QVLib::cBasicString& folder, const std::shared_ptr<Character>& character);
    static bool ParseAnimationXML2Character(const QVLib::cBasicString& folder, const QVLib::cBasicString& filter);
    /// The first of the two files of a character folder that a whole read would fail on, logging nothing; empty when
    /// the folder can be read. Its animations go into the cache, as a whole read would put them.
    static QVLib::cBasicString FindUnreadableFile(const QVLib::cBasicString& path);

private:
    QVLib::cBasicString _Folder;
};

}
