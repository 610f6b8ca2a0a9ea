#pragma once

#include "Tools/Playtest/Driver/Driver.h"

namespace playtest
{

/// Marks every level before this one as cleared and raises the team to it, in a game that has loaded.
void clearLevelsBefore(unsigned level);

/// The folder of the save that a stress run starts from: the options' own as it stands, or else a temporary one that
/// stands before a level, with a company and full purses. Before level 0 it is a new player's.
class StagedSave
{
public:
    /// Runs the game in a child process, so this process must not have a driver yet.
    StagedSave(const Options& options, unsigned level);

    /// The given options, with the save's folder.
    const Options& options() const { return _options; }

private:
    ScratchFolder _scratchFolder;
    Options _options;
};

}
