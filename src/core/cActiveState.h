/*
 * Holds an on or off state plus two further values, not set yet and requesting, from which canSet
 * allows either direction.
 */
#pragma once

#include <cstdint>

// A four-valued activity state; a new record has not been set yet.
class cActiveState {
public:
    static constexpr uint8_t STATE_INACTIVE = 0;
    static constexpr uint8_t STATE_ACTIVE = 1;
    static constexpr uint8_t STATE_NOTSETYET = 2;
    static constexpr uint8_t STATE_REQUESTINGTOBEACTIVE = 3;

    uint8_t mState = STATE_NOTSETYET;

    // True when set(v) would change mState: a new record answers true for both values, an active
    // one only for false.
    bool canSet(bool v) const { return v ? mState != STATE_ACTIVE : mState != STATE_INACTIVE; }
    void set(bool v) { mState = v ? STATE_ACTIVE : STATE_INACTIVE; }
    void setAsRequestingToBeActive() { mState = STATE_REQUESTINGTOBEACTIVE; }
    bool isRequestingToBeActive() const { return mState == STATE_REQUESTINGTOBEACTIVE; }
    bool isActive() const { return mState == STATE_ACTIVE; }
};
