#pragma once

#include "Library/QVLib/String.h"

#include <functional>

/// Queues a dialog that has only an OK button.
void PushAlert(const QVLib::cBasicString& message);
/// Queues a dialog with OK and Cancel, either of which closes it.
void PushConfirmation(const QVLib::cBasicString& question, std::function<void()> onConfirmed);
