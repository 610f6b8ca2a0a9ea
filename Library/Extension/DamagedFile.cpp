/*
 * Joins both texts into one message, in which whatStops begins the sentence and "without" follows
 * it.
 */
#include "Library/Extension/DamagedFile.h"

#include "Engine/Scene/MessageBox.h"

void ShowDamagedFile(const QVLib::cBasicString& whatStops, const QVLib::cBasicString& file)
{
    engine::showMessageBox("Error", whatStops + " without " + file +
                                        ", which is missing or damaged. Please install the game again.");
}
