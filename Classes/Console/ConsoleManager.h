#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Singleton.h"

class cConsole;
class cConsoleBase;

/// Owns the development console and its pages.
class cConsoleManager
{
public:
    cConsoleManager();

    /// Players never see the console, so this shows nothing.
    void Activate() {}
    const std::shared_ptr<cConsole>& GetConsole() const { return _Console; }

    void AddTest(std::shared_ptr<cConsoleBase> page);
    /// Lays the page over the console.
    void OnItemClicked(int index);

private:
    std::shared_ptr<cConsole> _Console;
    QVLib::cVector<std::shared_ptr<cConsoleBase>> _Pages;
};
