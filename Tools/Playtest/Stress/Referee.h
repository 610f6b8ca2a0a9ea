#pragma once

#include "Tools/Playtest/Driver/Driver.h"

namespace playtest
{

/// Fails when a balance is negative, the hero is missing, or somebody lacks a weapon or shares one.
void expectSoundRecords();

/// What the monkey has done to the game on purpose, so that the game's complaints about it are no fault.
struct Provocations
{
    /// Lately or still, some page of the web server failed or spoke nonsense.
    bool brokenServer = false;
    /// Lately or still, the disk was full.
    bool fullDisk = false;
};

/// Watches a loaded game that is played at random for what must never happen, whatever is tapped.
class Referee
{
public:
    explicit Referee(Driver& driver) : _driver(driver) {}

    /// Fails on a problem that was not provoked, on unsound records, and when nothing but a clock has changed on the
    /// screen, or a battle's turn has not moved on, for too long.
    void inspect(const Provocations& provocations = {});

private:
    /// Something that has to change now and then.
    struct Pulse
    {
        std::string state;
        int frameOfChange = 0;
    };

    void expectNoProblems(const Provocations& provocations);
    void expectChange(Pulse& pulse, std::string state, int seconds, const std::string& complaint) const;

    Driver& _driver;
    Pulse _screen;
    Pulse _turn;
    int _frameOfInspection = 0;
};

}
