#pragma once

#include "Tools/Playtest/Driver/Driver.h"

namespace playtest
{

/// Looks at the screen now and then, as a person does, and taps its way past whatever leaves no choice: the story,
/// talk, tutorials, briefings and reports. A tap may miss, since a tutorial can step in at any time; the caller looks
/// again.
class Hands
{
public:
    /// Hears of each screen that has come to the front and settled.
    using Observer = std::function<void(std::string_view screen)>;

    explicit Hands(Driver& driver) : _driver(driver) {}

    /// Plays on for a moment. Returns the class of the screen in front once it has settled and needs a decision, and
    /// nothing otherwise. Fails when the game has a problem, or has made no progress for a long time.
    std::string_view look(const std::function<void()>& afterEachFrame = nullptr);
    void noteProgress() { _frameOfProgress = _driver.frameCount(); }

    /// Does nothing when the target is not shown.
    void tap(std::string_view target);
    /// Drags the list that the target lies in until it is in view, and taps it.
    void scrollToAndTap(std::string_view target);

    Driver& driver() const { return _driver; }
    void setObserver(Observer observer) { _observer = std::move(observer); }
    bool hasSeen(std::string_view screen) const { return _seen.contains(screen); }

private:
    void failOnStall() const;

    Driver& _driver;
    Observer _observer;
    std::string_view _front;
    std::string_view _settled;
    std::set<std::string_view> _seen;
    int _frameOfProgress = 0;
};

}
