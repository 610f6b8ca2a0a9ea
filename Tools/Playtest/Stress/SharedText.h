#pragma once

#include <atomic>
#include <string>

namespace playtest
{

/// Text that a game in a child process leaves to the next, in memory that outlives the process. A kill in the middle of
/// a write leaves the text that was there before.
class SharedText
{
public:
    SharedText();
    ~SharedText();
    SharedText(const SharedText&) = delete;
    SharedText& operator=(const SharedText&) = delete;

    void write(const std::string& text);
    /// Empty until the first write.
    std::string read() const;

private:
    struct Slots;
    Slots* _slots;
};

}
