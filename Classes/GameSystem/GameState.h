#pragma once

/// One stage of the game, such as the title or a battle: it builds its scene when entered and takes it down when left.
class cGameState
{
public:
    virtual ~cGameState() = default;

    virtual void Enter() = 0;
    virtual void Exit() = 0;
};
