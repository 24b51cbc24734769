// The button wrappers: a role asked about once, answered from the seat's keyboard or mouse button
// and the same role on the bound joypad; and the key icon of the role for the current method.
#include "core/cGameSettings.h"
#include "input/cInputManager.h"
#include "input/cJoypadDevice.h"
#include "ui/input/cJoypadWrapper.h"

// Either pointer may be null, which stands for a role that the device lacks or a joypad that is
// not bound. With flagDownIfTrue the first caller to ask gets the press and later callers in the
// frame do not, so the order of calls sets the priority.
bool cInputManager::buttonWrapper_IsFreshPress_Sub(cInputManagerButton* keyb, cInputManagerButton* joyb,
                                                   bool flagDownIfTrue) {
    const bool found = (keyb && keyb->mIsFreshPress) || (joyb && joyb->mIsFreshPress);
    if (found && flagDownIfTrue) {
        // Both devices: the same role must not fire again this frame from the other one.
        if (keyb) keyb->flagDownFreshPressOrRelease();
        if (joyb) joyb->flagDownFreshPressOrRelease();
    }
    return found;
}

bool cInputManager::buttonWrapper_IsFreshPress_Cancel(bool flagDownIfTrue) {
    cJoypadDevice* jp = boundJoypad();
    return buttonWrapper_IsFreshPress_Sub(mButtonKB_Escape, jp ? jp->getButton_Cancel() : nullptr, flagDownIfTrue);
}

// Shares Escape with the Cancel role, so whichever of the two is asked first with flagDownIfTrue
// uses up the key press.
bool cInputManager::buttonWrapper_IsFreshPress_PauseMenu(bool flagDownIfTrue) {
    cJoypadDevice* jp = boundJoypad();
    return buttonWrapper_IsFreshPress_Sub(mButtonKB_Escape, jp ? jp->getButton_Game_PauseMenu() : nullptr,
                                          flagDownIfTrue);
}

bool cInputManager::buttonWrapper_IsFreshPress_Map(bool flagDownIfTrue) {
    cJoypadDevice* jp = boundJoypad();
    return buttonWrapper_IsFreshPress_Sub(mButtonKB_Map, jp ? jp->getButton_Game_Map() : nullptr, flagDownIfTrue);
}

bool cInputManager::buttonWrapper_IsFreshPress_ToggleCharacter(bool flagDownIfTrue) {
    cJoypadDevice* jp = boundJoypad();
    return buttonWrapper_IsFreshPress_Sub(mButtonKB_ToggleCharacter,
                                          jp ? jp->getButton_Game_ToggleCharacter() : nullptr, flagDownIfTrue);
}

bool cInputManager::buttonWrapper_IsFreshPress_Interact(bool flagDownIfTrue) {
    cJoypadDevice* jp = boundJoypad();
    return buttonWrapper_IsFreshPress_Sub(mButtonKB_Interact, jp ? jp->getButton_Game_Interact() : nullptr,
                                          flagDownIfTrue);
}

bool cInputManager::buttonWrapper_IsFreshPress_Interact_Alternative(bool flagDownIfTrue) {
    cJoypadDevice* jp = boundJoypad();
    return buttonWrapper_IsFreshPress_Sub(mButtonKB_Interact_Alternative,
                                          jp ? jp->getButton_Game_Interact_Alternative() : nullptr, flagDownIfTrue);
}

bool cInputManager::buttonWrapper_IsFreshPress_InteractionToggle(bool flagDownIfTrue) {
    cJoypadDevice* jp = boundJoypad();
    return buttonWrapper_IsFreshPress_Sub(mButtonKB_InteractionToggle,
                                          jp ? jp->getButton_Game_InteractionToggle() : nullptr, flagDownIfTrue);
}

bool cInputManager::buttonWrapper_IsFreshPress_Inventory(bool flagDownIfTrue) {
    cJoypadDevice* jp = boundJoypad();
    return buttonWrapper_IsFreshPress_Sub(mButtonKB_Inventory, jp ? jp->getButton_Game_Inventory() : nullptr,
                                          flagDownIfTrue);
}

// The second slot carries another keyboard key here, not a joypad button. Either key closes the
// inventory and both are lowered, so the Escape that closed it does not also open the options
// later in the frame.
bool cInputManager::buttonWrapper_IsFreshPress_InventoryClose_KeybOnly(bool flagDownIfTrue) {
    return buttonWrapper_IsFreshPress_Sub(mButtonKB_Inventory, mButtonKB_Escape, flagDownIfTrue);
}

// Keyboard only; a null joypad button never matches.
bool cInputManager::buttonWrapper_IsFreshPress_QuickSave(bool flagDownIfTrue) {
    return buttonWrapper_IsFreshPress_Sub(mButtonKB_QuickSave, nullptr, flagDownIfTrue);
}

// False without a bound joypad. The keyboard slot stays null because Enter and other typed keys
// reach the text box through the platform's input string.
bool cInputManager::buttonWrapper_OnScreenKeyboard_Confirm(bool flagDownIfTrue) {
    cJoypadDevice* jp = boundJoypad();
    return jp && buttonWrapper_IsFreshPress_Sub(nullptr, jp->mButton_Start, flagDownIfTrue);
}

bool cInputManager::buttonWrapper_OnScreenKeyboard_Space(bool flagDownIfTrue) {
    cJoypadDevice* jp = boundJoypad();
    return jp && buttonWrapper_IsFreshPress_Sub(nullptr, jp->mButton_Triangle, flagDownIfTrue);
}

bool cInputManager::buttonWrapper_OnScreenKeyboard_Case(bool flagDownIfTrue) {
    cJoypadDevice* jp = boundJoypad();
    return jp && buttonWrapper_IsFreshPress_Sub(nullptr, jp->getButton_OnScreenKeyboard_Case(), flagDownIfTrue);
}

// True in the frame of the release if the button was down for less than the sprint delay, so a
// longer hold is not taken for a roll or jump. With a delay of 0.2, a release after 0.15 counts
// and one after 0.2 does not. The argument is ignored and nothing is lowered, so asking twice
// gives the same answer.
bool cInputManager::buttonWrapper_IsFreshRelease_RollJump_SpecialTiming(bool /*flagDownIfTrue*/) {
    const float limit = cGameSettings::INPUT_SPRINTDELAY;
    // A keyboard release settles the matter: when it came too late, the joypad is not consulted in
    // that frame.
    if (mButtonKB_RollJump->mIsFreshRelease) return mButtonKB_RollJump->mTimeSincePress < limit;
    cJoypadDevice* jp = boundJoypad();
    cInputManagerButton* square = jp ? jp->getButton_Game_RollJump() : nullptr;
    return square && square->mIsFreshRelease && square->mTimeSincePress < limit;
}

// Leaves the press raised, so several callers can see it; buttonWrapper_ForceFlagDown_FishingReel
// is the way to use it up.
bool cInputManager::buttonWrapper_IsFreshPress_FishingReel() {
    cJoypadDevice* jp = boundJoypad();
    return mButton_MouseButtonLeft.mIsFreshPress || (jp && jp->getButton_Fishing_Reel()->mIsFreshPress);
}

bool cInputManager::buttonWrapper_IsHeld_FishingReel() {
    cJoypadDevice* jp = boundJoypad();
    return mButton_MouseButtonLeft.mIsHeldDown || (jp && jp->getButton_Fishing_Reel()->mIsHeldDown);
}

void cInputManager::buttonWrapper_ForceFlagDown_FishingReel() {
    // Only the fresh flag is cleared. The held flag stays, so buttonWrapper_IsHeld_FishingReel
    // still reports a mouse button that is down.
    if (mHasKeyboardAndMouse) mButton_MouseButtonLeft.mIsFreshPress = false;
    if (cJoypadDevice* jp = boundJoypad()) jp->getButton_Fishing_Reel()->flagDownFreshPressOrRelease();
}

// Follows the most recently used method, so icons change when the player switches device. The
// result is null for touch, for a role without a button on that device, and for joypad when none
// is bound; callers must expect it.
pf::Sprite* cInputManager::iconFor(cInputManagerButton* keyb, cInputManagerButton* joyb) const {
    if (mMostRecentlyUsedInputMethod == MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD)
        return boundJoypad() && joyb ? joyb->mKeySprite : nullptr;
    if (mMostRecentlyUsedInputMethod == MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB) return keyb ? keyb->mKeySprite : nullptr;
    return nullptr;
}

namespace {
// Takes the button as a pointer to member, so jp can be tested before it is dereferenced. This
// lets the getters below name a pad button without a null check of their own.
cInputManagerButton* pad(cJoypadDevice* jp, cInputManagerButton* cJoypadDevice::*b) {
    return jp ? jp->*b : nullptr;
}
} // namespace

// Like the other icon getters, this names a joypad field directly, whereas the press wrappers for
// game roles ask a getButton_ method. Moving a role to another button therefore concerns both
// places.
pf::Sprite* cInputManager::buttonWrapper_GetSprite_FishingReel() {
    return iconFor(&mButton_MouseButtonLeft, pad(boundJoypad(), &cJoypadDevice::mButton_Cross));
}
pf::Sprite* cInputManager::buttonWrapper_GetSprite_Map() {
    return iconFor(mButtonKB_Map, pad(boundJoypad(), &cJoypadDevice::mButton_Select));
}
pf::Sprite* cInputManager::buttonWrapper_GetSprite_ToggleCharacter() {
    return iconFor(mButtonKB_ToggleCharacter, pad(boundJoypad(), &cJoypadDevice::mButton_Triangle));
}
// For mouse and keyboard the submit icon is the right button; the left one is shown for moving.
pf::Sprite* cInputManager::buttonWrapper_GetSprite_GUI_Submit() {
    return iconFor(&mButton_MouseButtonRight, pad(boundJoypad(), &cJoypadDevice::mButton_Cross));
}
// No keyboard button is given, so there is no icon while mouse and keyboard are in use.
pf::Sprite* cInputManager::buttonWrapper_GetSprite_GUI_Cancel() {
    return iconFor(nullptr, pad(boundJoypad(), &cJoypadDevice::mButton_Circle));
}
pf::Sprite* cInputManager::buttonWrapper_GetSprite_GUI_Move() {
    return iconFor(&mButton_MouseButtonLeft, pad(boundJoypad(), &cJoypadDevice::mButton_Square));
}
pf::Sprite* cInputManager::buttonWrapper_GetSprite_Interact() {
    return iconFor(mButtonKB_Interact, pad(boundJoypad(), &cJoypadDevice::mButton_Cross));
}
pf::Sprite* cInputManager::buttonWrapper_GetSprite_Inventory() {
    return iconFor(mButtonKB_Inventory, pad(boundJoypad(), &cJoypadDevice::mButton_Circle));
}
pf::Sprite* cInputManager::buttonWrapper_GetSprite_InteractionToggle() {
    return iconFor(mButtonKB_InteractionToggle, pad(boundJoypad(), &cJoypadDevice::mButton_Square));
}
pf::Sprite* cInputManager::buttonWrapper_GetSprite_TakeAll() {
    return iconFor(nullptr, pad(boundJoypad(), &cJoypadDevice::mButton_Triangle));
}
// Shows the same pad button as the character toggle. inputFlow_CheckButtons_Game_NoGUIOpen asks
// for this role first, but only when there is a current interaction entry.
pf::Sprite* cInputManager::buttonWrapper_GetSprite_Interact_Alternative() {
    return iconFor(mButtonKB_Interact_Alternative, pad(boundJoypad(), &cJoypadDevice::mButton_Triangle));
}
pf::Sprite* cInputManager::buttonWrapper_GetSprite_OnScreenKeyboard_BackSpace() {
    return iconFor(nullptr, pad(boundJoypad(), &cJoypadDevice::mButton_Circle));
}
// Start is also the button that buttonWrapper_OnScreenKeyboard_Confirm tests, so the two have to
// be changed together.
pf::Sprite* cInputManager::buttonWrapper_GetSprite_OnScreenKeyboard_Confirm() {
    return iconFor(nullptr, pad(boundJoypad(), &cJoypadDevice::mButton_Start));
}
// Matches the Triangle tested in buttonWrapper_OnScreenKeyboard_Space.
pf::Sprite* cInputManager::buttonWrapper_GetSprite_OnScreenKeyboard_Space() {
    return iconFor(nullptr, pad(boundJoypad(), &cJoypadDevice::mButton_Triangle));
}
// The map icon uses Select as well. The roles do not meet, because inputFlow_Update returns after
// text entry, before the map key is asked about.
pf::Sprite* cInputManager::buttonWrapper_GetSprite_OnScreenKeyboard_Case() {
    return iconFor(nullptr, pad(boundJoypad(), &cJoypadDevice::mButton_Select));
}
