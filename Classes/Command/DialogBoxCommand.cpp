/*
 * Shows or closes one prepared dialog; withdrawing empties the pointer, so a later Excute or
 * second Withdraw does nothing.
 */
#include "Classes/Command/DialogBoxCommand.h"

#include "Classes/Misc/DialogBox/DialogBox.h"

void cDialogBoxCommand::Excute()
{
    if (_Dialog)
        _Dialog->Show();
}

void cDialogBoxCommand::Withdraw()
{
    if (const auto dialog = std::exchange(_Dialog, nullptr))
        dialog->Close();
}
