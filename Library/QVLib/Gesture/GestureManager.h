#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Singleton.h"

#include <memory>

namespace QVLib::QVGesture
{

class cGesture;

/// Attaches recognisers to touch input and keeps them until they are detached by their ID.
class cGestureManager
{
public:
    /// IDs count from 1; an empty pointer gives 0.
    unsigned RegisterGesture(const std::shared_ptr<cGesture>& gesture);
    /// False when the ID is not registered.
    bool UnregisterGesture(unsigned id);

private:
    unsigned _LastID = 0;
    cHashMap<unsigned, std::shared_ptr<cGesture>> _Gestures;
};

}
