#pragma once

#include "Tools/Playtest/Driver/Driver.h"

namespace playtest
{

/// The folder of the save that a stress run starts from: the options' own as it stands, or else a temporary one that
/// stands before a level, with a company and full purses. Before level 0 it is a new player's.
class StagedSave
{
public:
    /// Runs the game in a child process, so this process must not have a driver yet.
    StagedSave(const Options& options, unsigned level);
    /// The seed chooses the level.
    explicit StagedSave(const Options& options);

    /// The given options, with the save's folder.
    const Options& options() const { return _options; }

private:
    ScratchFolder _scratchFolder;
    Options _options;
};

}
