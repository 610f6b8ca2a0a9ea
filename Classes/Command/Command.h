#pragma once

/// A step that waits its turn in the cCommandCenter, such as showing a dialog or asking the server.
class ICommand
{
public:
    virtual ~ICommand() = default;

    virtual void Excute() = 0;
};
