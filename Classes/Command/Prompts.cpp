/*
 * Builds one-button and two-button dialogs and hands them to the command centre, whose queue
 * decides when they appear. The button callbacks return true to let the dialog close.
 */
#include "Classes/Command/Prompts.h"

#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/DialogBoxCommand.h"
#include "Classes/Misc/DialogBox/DialogBox.h"

void PushAlert(const QVLib::cBasicString& message, std::function<void()> onOK)
{
    PushCommand<cDialogBoxCommand>(cDialogBox::Create(message, eDialogBoxButtonType::OK, [onOK = std::move(onOK)] {
        if (onOK)
            onOK();
        return true;
    }));
}

void PushConfirmation(const QVLib::cBasicString& question, std::function<void()> onConfirmed)
{
    const auto confirm = [onConfirmed = std::move(onConfirmed)] {
        // Called without a check, unlike the callback of PushAlert, so the caller must not pass an
        // empty function.
        onConfirmed();
        return true;
    };
    PushCommand<cDialogBoxCommand>(cDialogBox::Create(question, eDialogBoxButtonType::OK, confirm,
                                                      eDialogBoxButtonType::Cancel, [] { return true; }));
}
