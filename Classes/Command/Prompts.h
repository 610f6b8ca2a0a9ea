#pragma once

#include "Library/QVLib/String.h"

#include <functional>

/// Queues a dialog that has only an OK button.
void PushAlert(const QVLib::cBasicString& message, std::function<void()> onOK = nullptr);
/// Queues a dialog with OK and Cancel, either of which closes it.
void PushConfirmation(const QVLib::cBasicString& question, std::function<void()> onConfirmed);
