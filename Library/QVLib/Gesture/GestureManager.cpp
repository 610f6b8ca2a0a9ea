/*
 * Pairs the attaching of a recogniser with its detaching under a running ID, and shares its
 * ownership in between.
 */
#include "Library/QVLib/Gesture/GestureManager.h"

#include "Library/QVLib/Gesture/Gesture.h"

namespace QVLib::QVGesture
{

unsigned cGestureManager::RegisterGesture(const std::shared_ptr<cGesture>& gesture)
{
    if (!gesture || !_Gestures.insert(++_LastID, gesture))
        return 0;
    gesture->OnRegisterGesture();
    return _LastID;
}

bool cGestureManager::UnregisterGesture(unsigned id)
{
    auto* const found = _Gestures.find(id);
    if (!found)
        return false;
    // The copy stays valid even if the virtual call below alters the map that `found` points into.
    const std::shared_ptr<cGesture> gesture = *found;
    gesture->OnUnregisterGesture();
    _Gestures.erase(id);
    return true;
}

}
