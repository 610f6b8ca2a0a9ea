#pragma once

#include "Classes/Command/Command.h"

#include <memory>

class cDialogBox;

/// Shows a dialog that has been made ready; an empty one shows nothing.
class cDialogBoxCommand : public ICommand
{
public:
    explicit cDialogBoxCommand(std::shared_ptr<cDialogBox> dialog) : _Dialog(std::move(dialog)) {}

    void Excute() override;
    /// Closes the dialog, or keeps it from ever being shown if the command is still queued.
    void Withdraw();

private:
    std::shared_ptr<cDialogBox> _Dialog;
};
