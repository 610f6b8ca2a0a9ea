#pragma once

#include "Classes/Command/Command.h"
#include "Library/QVLib/Singleton.h"

#include <functional>
#include <list>
#include <memory>

class cTimer;

/// Runs the first command of a frame at once, and the others in the next frame in the order in which they came.
class cCommandCenter
{
public:
    cCommandCenter();
    ~cCommandCenter();

    void Push(std::shared_ptr<ICommand> command);

private:
    void Activate();
    void Update();

    std::list<std::shared_ptr<ICommand>> _Queue;
    bool _IsBusy = false;
    std::shared_ptr<cTimer> _Pump;
};

/// Makes a command and pushes it to the application's command centre.
template <class Command, class... Arguments>
void PushCommand(Arguments&&... arguments)
{
    QVLib::cSingleton<cCommandCenter>::Instance()->Push(
        std::make_shared<Command>(std::forward<Arguments>(arguments)...));
}
