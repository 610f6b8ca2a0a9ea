/*
 * Keeps the text in an anonymous shared mapping, which a child process sees only if it is forked
 * after the constructor has run. write() and read() meet in the atomic index of the current slot,
 * which is -1 until the first write.
 */
#include "Tools/Playtest/Stress/SharedText.h"

#include "Tools/Playtest/Driver/Failure.h"

#include <array>
#include <sys/mman.h>

namespace playtest
{

/// Two copies, of which a write fills the one that is not current and then makes it current.
struct SharedText::Slots
{
    static constexpr std::size_t capacity = 1 << 20;

    struct Slot
    {
        std::size_t length = 0;
        std::array<char, capacity> characters;
    };

    std::atomic<int> current{-1};
    std::array<Slot, 2> slots;
};

SharedText::SharedText()
{
    void* memory = mmap(nullptr, sizeof(Slots), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw Failure("cannot share memory with the game");
    _slots = new (memory) Slots;
}

SharedText::~SharedText()
{
    munmap(_slots, sizeof(Slots));
}

void SharedText::write(const std::string& text)
{
    if (text.size() > Slots::capacity)
        throw Failure("too much to pass on: " + std::to_string(text.size()) + " bytes");
    // Goes from -1 to 0, then alternates. The index must be stored last: until then a reader, or a
    // kill, still finds the former slot whole.
    const int next = _slots->current.load() == 0 ? 1 : 0;
    Slots::Slot& slot = _slots->slots[next];
    text.copy(slot.characters.data(), text.size());
    slot.length = text.size();
    _slots->current.store(next);
}

std::string SharedText::read() const
{
    const int current = _slots->current.load();
    if (current < 0)
        return {};
    const Slots::Slot& slot = _slots->slots[current];
    return {slot.characters.data(), slot.length};
}

}
