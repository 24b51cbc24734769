/*
 * Stores, for one button, where the joypad cursor may go next in the four directions, and declares
 * the lookups that pick the target. The setters fill two independent parts per direction, a button
 * list and a pointer to a travel window list, and return this so that calls chain. A later call
 * replaces just the parts it names and leaves the other as it was. Button lists are copied, while
 * window lists are either built inside the extension from single pointers or referenced in the
 * caller's storage, so a caller's list must outlive its use here.
 */
#pragma once

#include <utility>
#include <vector>

#include "platform/Math.h"

class cGUIButton;
class cWindow;

// A button's joypad navigation: where on the button the cursor sits, and for each direction the
// neighbour buttons and the windows the cursor may travel into, in priority order (entries may be
// none). Windows chain the setters on the result of cGUIButton::joypad_CreateExtension. Buttons
// whose layout changes search the nearest button in the pressed direction instead.
class cJoypadExtension_Button {
public:
    using Buttons = std::vector<cGUIButton*>;
    using Windows = std::vector<cWindow*>;

    cGUIButton* mParentButton = nullptr;
    // The only constructor sets both anchors, so the 0.5 defaults never survive construction.
    float mAnchorX = 0.5f;
    float mAnchorY = 0.5f;
    // Non-owning pointers: destroying the extension frees the lists, not the buttons in them. The
    // position in a list is the priority, so the order of the setter arguments matters.
    Buttons mButtonU, mButtonD, mButtonL, mButtonR;
    // A list handed in (a window set's lists of windows to the left or right) is kept by reference,
    // so windows the set forgets later are forgotten here too; short lists live in the extension.
    const Windows* mTravelToWindowU = nullptr;
    // None means the direction has no travel list. Otherwise the pointer leads either to the
    // matching mTravelOwned list below or to a list the caller keeps.
    const Windows* mTravelToWindowD = nullptr;
    const Windows* mTravelToWindowL = nullptr;
    const Windows* mTravelToWindowR = nullptr;
    bool mPrioritiseButtonsOverWindows = false;
    // Not tied to a direction and without a chained setter, unlike the four flags below, which the
    // set*_AsCalcNearest calls switch on one by one.
    bool mOverride_CalculateNearest = false;
    bool mOverride_CalculateNearest_U = false;
    bool mOverride_CalculateNearest_D = false;
    bool mOverride_CalculateNearest_L = false;
    bool mOverride_CalculateNearest_R = false;
    bool mGUINavEnabled = true;

    // Sideways offsets cost this much more than offsets along the pressed direction.
    static constexpr float CONE_CROSSWEIGHT = 2.4f;

    cJoypadExtension_Button(cGUIButton* parentButtonIn, float anchorX, float anchorY)
        : mParentButton(parentButtonIn), mAnchorX(anchorX), mAnchorY(anchorY) {}
    // A copy would take over the mTravelToWindow pointers unchanged, and those may point into the
    // source's own mTravelOwned lists. They would dangle once the source is gone, so copying is
    // ruled out, and with it the implicit move.
    cJoypadExtension_Button(const cJoypadExtension_Button&) = delete;
    cJoypadExtension_Button& operator=(const cJoypadExtension_Button&) = delete;

    // The button the cursor moves to for a direction whose y grows downwards, or none.
    cGUIButton* getNewButtonFromDir(float xDir, float yDir);

    // Only turns the flag on: neighbours and travel windows already given stay stored, and no
    // setter here turns it off again.
    cJoypadExtension_Button* setU_AsCalcNearest() {
        mOverride_CalculateNearest_U = true;
        return this;
    }
    cJoypadExtension_Button* setD_AsCalcNearest() {
        mOverride_CalculateNearest_D = true;
        return this;
    }
    cJoypadExtension_Button* setL_AsCalcNearest() {
        mOverride_CalculateNearest_L = true;
        return this;
    }
    cJoypadExtension_Button* setR_AsCalcNearest() {
        mOverride_CalculateNearest_R = true;
        return this;
    }
    // Drops the old neighbours and leaves sizeIn none entries to be filled by index, so
    // setU_ArraySize(3) gives {none, none, none}. The size must not be negative, because the cast
    // would turn it into a huge unsigned count.
    cJoypadExtension_Button* setU_ArraySize(int sizeIn) {
        mButtonU.assign(static_cast<size_t>(sizeIn), nullptr);
        return this;
    }
    cJoypadExtension_Button* setD_ArraySize(int sizeIn) {
        mButtonD.assign(static_cast<size_t>(sizeIn), nullptr);
        return this;
    }
    cJoypadExtension_Button* setL_ArraySize(int sizeIn) {
        mButtonL.assign(static_cast<size_t>(sizeIn), nullptr);
        return this;
    }
    cJoypadExtension_Button* setR_ArraySize(int sizeIn) {
        mButtonR.assign(static_cast<size_t>(sizeIn), nullptr);
        return this;
    }

    // Replaces the whole neighbour list, and a none button empties it. The travel windows are left
    // alone: setU(w, b) followed by setU(c) ends with c as the only neighbour and w still as the
    // travel window.
    cJoypadExtension_Button* setU(cGUIButton* b) {
        mButtonU = one(b);
        return this;
    }
    cJoypadExtension_Button* setD(cGUIButton* b) {
        mButtonD = one(b);
        return this;
    }
    cJoypadExtension_Button* setL(cGUIButton* b) {
        mButtonL = one(b);
        return this;
    }
    cJoypadExtension_Button* setR(cGUIButton* b) {
        mButtonR = one(b);
        return this;
    }
    // Unlike the button-only form this rewrites both parts, so passing none for w removes the
    // direction's earlier travel list instead of keeping it.
    cJoypadExtension_Button* setU(cWindow* w, cGUIButton* b) {
        mButtonU = one(b);
        mTravelToWindowU = own(mTravelOwnedU, one(w));
        return this;
    }
    cJoypadExtension_Button* setD(cWindow* w, cGUIButton* b) {
        mButtonD = one(b);
        mTravelToWindowD = own(mTravelOwnedD, one(w));
        return this;
    }
    cJoypadExtension_Button* setL(cWindow* w, cGUIButton* b) {
        mButtonL = one(b);
        mTravelToWindowL = own(mTravelOwnedL, one(w));
        return this;
    }
    cJoypadExtension_Button* setR(cWindow* w, cGUIButton* b) {
        mButtonR = one(b);
        mTravelToWindowR = own(mTravelOwnedR, one(w));
        return this;
    }
    // Sets just the travel list and keeps the neighbours. The address of w is stored, so the list
    // may grow or shrink later, but the vector object itself must stay alive and in place.
    cJoypadExtension_Button* setL(const Windows& w) {
        mTravelToWindowL = &w;
        return this;
    }
    cJoypadExtension_Button* setR(const Windows& w) {
        mTravelToWindowR = &w;
        return this;
    }
    cJoypadExtension_Button* setL(const Windows& w, cGUIButton* b) {
        mButtonL = one(b);
        mTravelToWindowL = &w;
        return this;
    }
    cJoypadExtension_Button* setR(const Windows& w, cGUIButton* b) {
        mButtonR = one(b);
        mTravelToWindowR = &w;
        return this;
    }
    // Goes through two(), so a none first button discards the second as well.
    cJoypadExtension_Button* setL(const Windows& w, cGUIButton* b, cGUIButton* b2) {
        mButtonL = two(b, b2);
        mTravelToWindowL = &w;
        return this;
    }
    cJoypadExtension_Button* setR(const Windows& w, cGUIButton* b, cGUIButton* b2) {
        mButtonR = two(b, b2);
        mTravelToWindowR = &w;
        return this;
    }
    // Both windows are stored as given, none entries included: setU(none, w2, b) holds {none, w2}.
    // Even two none windows make a list of two entries, so the travel pointer is set, where the
    // one-window form would leave it none.
    cJoypadExtension_Button* setU(cWindow* w, cWindow* w2, cGUIButton* b) {
        mButtonU = one(b);
        mTravelToWindowU = own(mTravelOwnedU, {w, w2});
        return this;
    }
    cJoypadExtension_Button* setD(cWindow* w, cWindow* w2, cGUIButton* b) {
        mButtonD = one(b);
        mTravelToWindowD = own(mTravelOwnedD, {w, w2});
        return this;
    }
    cJoypadExtension_Button* setL(cWindow* w, cWindow* w2, cGUIButton* b) {
        mButtonL = one(b);
        mTravelToWindowL = own(mTravelOwnedL, {w, w2});
        return this;
    }
    cJoypadExtension_Button* setR(cWindow* w, cWindow* w2, cGUIButton* b) {
        mButtonR = one(b);
        mTravelToWindowR = own(mTravelOwnedR, {w, w2});
        return this;
    }
    cJoypadExtension_Button* setU(cWindow* w, cWindow* w2, cWindow* w3, cGUIButton* b) {
        mButtonU = one(b);
        mTravelToWindowU = own(mTravelOwnedU, {w, w2, w3});
        return this;
    }
    cJoypadExtension_Button* setD(cWindow* w, cWindow* w2, cWindow* w3, cGUIButton* b) {
        mButtonD = one(b);
        mTravelToWindowD = own(mTravelOwnedD, {w, w2, w3});
        return this;
    }
    cJoypadExtension_Button* setL(cWindow* w, cWindow* w2, cWindow* w3, cGUIButton* b) {
        mButtonL = one(b);
        mTravelToWindowL = own(mTravelOwnedL, {w, w2, w3});
        return this;
    }
    cJoypadExtension_Button* setR(cWindow* w, cWindow* w2, cWindow* w3, cGUIButton* b) {
        mButtonR = one(b);
        mTravelToWindowR = own(mTravelOwnedR, {w, w2, w3});
        return this;
    }
    // Four travel windows can be given directly for left and right only; up and down stop at
    // three.
    cJoypadExtension_Button* setL(cWindow* w, cWindow* w2, cWindow* w3, cWindow* w4, cGUIButton* b) {
        mButtonL = one(b);
        mTravelToWindowL = own(mTravelOwnedL, {w, w2, w3, w4});
        return this;
    }
    cJoypadExtension_Button* setR(cWindow* w, cWindow* w2, cWindow* w3, cWindow* w4, cGUIButton* b) {
        mButtonR = one(b);
        mTravelToWindowR = own(mTravelOwnedR, {w, w2, w3, w4});
        return this;
    }
    // The pair is kept whole here, even when the first is none: the lookup skips none entries.
    cJoypadExtension_Button* setU(cWindow* w, cGUIButton* b, cGUIButton* b2) {
        mButtonU = {b, b2};
        mTravelToWindowU = own(mTravelOwnedU, one(w));
        return this;
    }
    cJoypadExtension_Button* setD(cWindow* w, cGUIButton* b, cGUIButton* b2) {
        mButtonD = {b, b2};
        mTravelToWindowD = own(mTravelOwnedD, one(w));
        return this;
    }
    cJoypadExtension_Button* setL(cWindow* w, cGUIButton* b, cGUIButton* b2) {
        mButtonL = {b, b2};
        mTravelToWindowL = own(mTravelOwnedL, one(w));
        return this;
    }
    cJoypadExtension_Button* setR(cWindow* w, cGUIButton* b, cGUIButton* b2) {
        mButtonR = {b, b2};
        mTravelToWindowR = own(mTravelOwnedR, one(w));
        return this;
    }
    // Differs from the window and button pair above by the first argument's type alone. A bare
    // nullptr there fits both and does not compile, so a none value has to come as a typed
    // pointer.
    cJoypadExtension_Button* setU(cGUIButton* b, cGUIButton* b2) {
        mButtonU = {b, b2};
        return this;
    }
    cJoypadExtension_Button* setD(cGUIButton* b, cGUIButton* b2) {
        mButtonD = {b, b2};
        return this;
    }
    cJoypadExtension_Button* setL(cGUIButton* b, cGUIButton* b2) {
        mButtonL = {b, b2};
        return this;
    }
    cJoypadExtension_Button* setR(cGUIButton* b, cGUIButton* b2) {
        mButtonR = {b, b2};
        return this;
    }
    cJoypadExtension_Button* setU(cGUIButton* b, cGUIButton* b2, cGUIButton* b3) {
        mButtonU = {b, b2, b3};
        return this;
    }
    cJoypadExtension_Button* setD(cGUIButton* b, cGUIButton* b2, cGUIButton* b3) {
        mButtonD = {b, b2, b3};
        return this;
    }
    cJoypadExtension_Button* setL(cGUIButton* b, cGUIButton* b2, cGUIButton* b3) {
        mButtonL = {b, b2, b3};
        return this;
    }
    cJoypadExtension_Button* setR(cGUIButton* b, cGUIButton* b2, cGUIButton* b3) {
        mButtonR = {b, b2, b3};
        return this;
    }
    // None entries keep their place: setU(b, none, b3, b4) holds four entries with b first.
    cJoypadExtension_Button* setU(cGUIButton* b, cGUIButton* b2, cGUIButton* b3, cGUIButton* b4) {
        mButtonU = {b, b2, b3, b4};
        return this;
    }
    cJoypadExtension_Button* setD(cGUIButton* b, cGUIButton* b2, cGUIButton* b3, cGUIButton* b4) {
        mButtonD = {b, b2, b3, b4};
        return this;
    }
    cJoypadExtension_Button* setL(cGUIButton* b, cGUIButton* b2, cGUIButton* b3, cGUIButton* b4) {
        mButtonL = {b, b2, b3, b4};
        return this;
    }
    cJoypadExtension_Button* setR(cGUIButton* b, cGUIButton* b2, cGUIButton* b3, cGUIButton* b4) {
        mButtonR = {b, b2, b3, b4};
        return this;
    }
    // The buttons are copied, so a temporary list is fine here and later changes to the caller's
    // list are not seen.
    cJoypadExtension_Button* setU(const Buttons& b) {
        mButtonU = b;
        return this;
    }
    cJoypadExtension_Button* setD(const Buttons& b) {
        mButtonD = b;
        return this;
    }
    cJoypadExtension_Button* setL(const Buttons& b) {
        mButtonL = b;
        return this;
    }
    cJoypadExtension_Button* setR(const Buttons& b) {
        mButtonR = b;
        return this;
    }
    // Mixed lifetimes: the buttons are copied, but w is kept by address and has to outlive the
    // extension's use of it.
    cJoypadExtension_Button* setU(const Windows& w, const Buttons& b) {
        mButtonU = b;
        mTravelToWindowU = &w;
        return this;
    }
    cJoypadExtension_Button* setD(const Windows& w, const Buttons& b) {
        mButtonD = b;
        mTravelToWindowD = &w;
        return this;
    }
    cJoypadExtension_Button* setL(const Windows& w, const Buttons& b) {
        mButtonL = b;
        mTravelToWindowL = &w;
        return this;
    }
    cJoypadExtension_Button* setR(const Windows& w, const Buttons& b) {
        mButtonR = b;
        mTravelToWindowR = &w;
        return this;
    }
    // Travel lists are kept by reference: a temporary list would not outlive the call.
    cJoypadExtension_Button* setL(Windows&&) = delete;
    cJoypadExtension_Button* setR(Windows&&) = delete;
    cJoypadExtension_Button* setL(Windows&&, cGUIButton*) = delete;
    cJoypadExtension_Button* setR(Windows&&, cGUIButton*) = delete;
    cJoypadExtension_Button* setL(Windows&&, cGUIButton*, cGUIButton*) = delete;
    cJoypadExtension_Button* setR(Windows&&, cGUIButton*, cGUIButton*) = delete;
    // Up and down need only this one deleted form, since it matches their single setter that keeps
    // a list by reference. A new setter that stores the address of a list needs a deleted twin
    // too, or a temporary would bind to the const reference and leave a dangling pointer.
    cJoypadExtension_Button* setU(Windows&&, const Buttons&) = delete;
    cJoypadExtension_Button* setD(Windows&&, const Buttons&) = delete;
    cJoypadExtension_Button* setL(Windows&&, const Buttons&) = delete;
    cJoypadExtension_Button* setR(Windows&&, const Buttons&) = delete;
    // Replaces the neighbours of all four directions at once, a none argument emptying that side.
    // Travel windows and the nearest-search flags stay as they were.
    cJoypadExtension_Button* setButtons(cGUIButton* u, cGUIButton* d, cGUIButton* l, cGUIButton* r) {
        mButtonU = one(u);
        mButtonD = one(d);
        mButtonL = one(l);
        mButtonR = one(r);
        return this;
    }

    // The fixed lookup: the first valid neighbour button, or the default button of the first open
    // travel window that offers one; which comes first follows mPrioritiseButtonsOverWindows.
    cGUIButton* getButton(const Windows* travelToWindowIn, const Buttons& containerIn) const;
    // Shown, enabled for the cursor and not fading out.
    static bool isButtonValid(const cGUIButton* bIn);
    cGUIButton* getNewButtonFromDir_CalcNearest(float xDir, float yDir) const;
    cGUIButton* getNewButtonFromDir_DotCheck(float xDir, float yDir, pf::Vec2 originalPosition) const;
    static bool getNewButtonFromDir_DotCheck_AngleCheck(float xDir, float yDir, float angleDegrees);
    // Returns nothing: the result comes back through vIn, which is both input and output.
    static void getNewButtonFromDir_WrapOriginalPoint(float xDir, float yDir, pf::Vec2& vIn);

private:
    // Storage for travel lists built from single window pointers. Switching a direction to a
    // caller's list leaves the old contents here, no longer pointed to.
    Windows mTravelOwnedU, mTravelOwnedD, mTravelOwnedL, mTravelOwnedR;
    // Moves the list into a member slot and returns that slot's address, which stays valid when
    // the slot is refilled. An empty list becomes none, so setU(none, b) ends with
    // mTravelToWindowU none rather than pointing at an empty list.
    static const Windows* own(Windows& slot, Windows listIn) {
        slot = std::move(listIn);
        return slot.empty() ? nullptr : &slot;
    }
    // Turns a none pointer into an empty list instead of a list holding one none entry.
    static Buttons one(cGUIButton* b) { return b ? Buttons{b} : Buttons{}; }
    static Windows one(cWindow* w) { return w ? Windows{w} : Windows{}; }
    // The first button decides: two(none, b2) is empty, while two(b, none) holds two entries, the
    // second none.
    static Buttons two(cGUIButton* b, cGUIButton* b2) { return b ? Buttons{b, b2} : Buttons{}; }
};
