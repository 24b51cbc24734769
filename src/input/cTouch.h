#pragma once

#include "platform/Math.h"

class cInputManager;
namespace pf {
struct Touch;
}

// One tracked finger of a seat: bound to the platform's finger id from the frame it touches down
// until it ends or is cancelled.
class cTouch {
public:
    pf::Vec2 mPosition_OrmetScreenPixels;
    bool mIsActive = false;
    int mFingerID = 0;
    bool isFreshPress = false;
    cInputManager* mLinkedInputManager = nullptr;

    explicit cTouch(cInputManager* inputManagerIn) : mLinkedInputManager(inputManagerIn) {}

    void setTouch(const pf::Touch& t);
    void updateManual(const pf::Touch& t);
    void endTouch();
    void reset();
};
