/*
 * Spreads commands over frames: Push runs one at once and marks the frame as busy, and a repeating
 * timer clears the mark and empties the queue.
 */
#include "Classes/Command/CommandCenter.h"

#include "Classes/Misc/Timer/Timer.h"

cCommandCenter::cCommandCenter()
{
    Activate();
}

cCommandCenter::~cCommandCenter()
{
    _Pump->Stop();
}

void cCommandCenter::Push(std::shared_ptr<ICommand> command)
{
    if (_IsBusy)
    {
        _Queue.push_back(std::move(command));
        return;
    }
    command->Excute();
    _IsBusy = true;
}

void cCommandCenter::Activate()
{
    _Pump = cTimer::create([this](float) { Update(); }, 0, cTimer::REPEAT_FOREVER, 0);
}

void cCommandCenter::Update()
{
    _IsBusy = false;
    while (!_Queue.empty())
    {
        _Queue.front()->Excute();
        _IsBusy = true;
        // Removed only after it has run, so the queue keeps the command alive during its own
        // Excute.
        _Queue.pop_front();
    }
}
