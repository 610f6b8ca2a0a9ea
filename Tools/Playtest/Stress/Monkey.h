#pragma once

#include "Tools/Playtest/Driver/Driver.h"

#include <map>
#include <random>
#include <set>

namespace playtest
{

/// Plays a launched game without sense: it taps on and off the controls, drags, types, minimises the game and breaks
/// its web server, now in a frenzy and now at leisure. The same seed does the same things.
class Monkey
{
public:
    Monkey(Driver& driver, unsigned seed) : _driver(driver), _random(seed) {}

    /// Does one thing, and lets a few frames pass.
    void act();
    /// What it did last, in words.
    const std::string& lastDeed() const { return _lastDeed; }
    /// The kinds of button that it has pressed.
    std::vector<std::string> buttonsPressed() const;
    /// Whether some page of the web server fails because of it, or did so lately.
    bool hasBrokenServerLately() const;

private:
    void tapButton();
    void tapAnyNode();
    void tapAnywhere();
    void drag();
    void hold();
    void type();
    void minimise();
    void disturbServer();
    void skipHours();

    void tapAt(engine::Point point);
    engine::Point anyPoint();
    engine::Point anyNodesPlace();
    int between(int least, int most);
    template <class List>
    const auto& anyOf(const List& list);

    Driver& _driver;
    std::mt19937 _random;
    std::map<std::string, int> _presses;
    std::set<std::string> _brokenPages;
    int _frameOfLastMend = -1;
    std::string _lastDeed;
    int _longestPause = 0;
};

}
