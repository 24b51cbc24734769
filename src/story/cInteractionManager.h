#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class cEntity;
class cMapItem;
class cMapObject;
class cWindow_InteractionDescription;
namespace pf {
class Collider;
class Object;
} // namespace pf

// One candidate of an interaction finder: exactly one of an entity, a map object or an item on the ground.
// The pool is shared by every finder (both local players): it starts with 9 slots, grows by 6 and never
// shrinks. Entries are held by shared pointers, so a finder's current entry outlives the pool slot another
// finder's reset hands to a new record.
class cInteractionManager_Entry {
public:
    static constexpr int STATICCONTAINER_INITIALSIZE = 9;
    static constexpr int STATICCONTAINER_GROWBY = 6;

    int indexInArray = 0;
    bool mIsActive = false;
    bool mHasAlternativeInteraction = false;
    cEntity* mEntity = nullptr;
    cMapObject* mMapObject = nullptr;
    cMapItem* mMapItem = nullptr;

    inline static int mStaticContainer_Total = 0;
    inline static std::vector<std::shared_ptr<cInteractionManager_Entry>> mStaticContainer =
        std::vector<std::shared_ptr<cInteractionManager_Entry>>(STATICCONTAINER_INITIALSIZE);

    // The active entry with these references, else the first inactive one set to them, else a new slot.
    static std::shared_ptr<cInteractionManager_Entry> findFree(cEntity* e, cMapObject* m, cMapItem* item);
    static std::shared_ptr<cInteractionManager_Entry> findWithSameProperties(cEntity* e, cMapObject* m, cMapItem* item);
    // Forgets every slot in use; the records stay until their slots are used again.
    static void resetAll() { mStaticContainer_Total = 0; }
    // The pool as at the start of the program (tests).
    static void resetAllForTest();

    bool hasSameProperties(const cEntity* e, const cMapObject* m, const cMapItem* item) const {
        return mEntity == e && mMapObject == m && mMapItem == item;
    }
    void set(cEntity* e, cMapObject* m, cMapItem* item) {
        mEntity = e;
        mMapObject = m;
        mMapItem = item;
        mHasAlternativeInteraction = false;
    }
    void setActive(bool valIn) { mIsActive = valIn; }
};

// A player entity's interaction finder. It sits with a trigger collider on the entity's child named "Interaction",
// collects what the player stands next to from the trigger's contacts, keeps the latest one as the current
// candidate with a bubble over it and a hint (or, on a phone played by touch, touch buttons), and performs it
// on the interact press through the rule hub's requests. Runs in the physics step through the player data.
class cInteractionManager : public pf::Component {
public:
    static constexpr const char* CHILD_NAME = "Interaction";
    // The bubble's template under the GUI folder.
    static constexpr const char* TEMPLATE_BUBBLE = "_AB_mapInteraction";
    // The bubble's art in the map atlas (the pack draws it).
    static constexpr const char* SPRITE_BUBBLE = "mapInteraction";
    // The trigger's radius in tiles around the feet: a whole tile, so a character behind a one-tile counter
    // is still in reach from the side the player can stand on.
    static constexpr float COLLIDER_RADIUS = 1.0f;
    // How many physics steps an ignore set by setIgnoreThisWhenNextChecking lasts.
    static constexpr int IGNORE_STEPS = 2;
    // The item hint's fixed opening words.
    static constexpr const char* TEXT_PICKUP = "Pick up ";

    pf::Collider* mCollider = nullptr;
    pf::Object* mMapInteractionBubble = nullptr;
    cEntity* mBelongToEntity = nullptr;
    std::shared_ptr<cInteractionManager_Entry> mCurrentEntry;
    std::unique_ptr<cInteractionManager_Entry> mIgnoreTheseWhenNextChecking;
    int mIgnoreTheseWhenNextChecking_FramesSinceSet = 0;

    cInteractionManager();
    ~cInteractionManager() override;

    // The bubble's template, registered with the scene templates.
    static void registerTemplate();
    static pf::Object* buildBubbleTemplate();
    // Adds the "Interaction" child with its trigger and finder to a player entity's template root.
    static cInteractionManager* addToPlayerTemplate(pf::Object* entityRootIn);

    void onCreate() override;
    void onDestroy() override;
    void onTriggerEnter(pf::Collider* other) override;
    void onTriggerExit(pf::Collider* other) override;

    // ---- Performing ----
    void interaction_RequestProcess(bool isAlternativeInteraction);
    void interaction_RequestProcess_FromMobileButton(int interactionTypeIn);
    bool interaction_Process_ReturnTrueToSearchForNewInteraction(cMapObject* mo, bool isAlternativeInteraction);
    bool interaction_Process_ReturnTrueToSearchForNewInteraction(cEntity* e, bool isAlternativeInteraction);
    bool interaction_Process_ReturnTrueToSearchForNewInteraction(cMapItem* item, bool isAlternativeInteraction);

    // ---- Candidates ----
    void requestToggle();
    void resetAndLookForNew();
    void resetEverything(bool resetInteractionWindow);
    void setCurrentInteraction(cEntity* e, cMapObject* mo, cMapItem* item, bool hasAlternativeInteraction);
    void interaction_ResyncFromObjectLeft(cMapObject* mo);
    void interaction_ResyncFromObjectLeft(cEntity* e);
    void interaction_ResyncFromObjectLeft(cMapItem* item);
    void interaction_RequestSync(cMapObject* mo);
    void interaction_RequestSync(cEntity* e);
    bool interaction_CanInteractWith(cMapObject* mo);
    bool interaction_CanInteractWith(cEntity* e, bool& hasAlternativeInteraction);
    bool interaction_CanInteractWith(cEntity* e) {
        bool alt = false;
        return interaction_CanInteractWith(e, alt);
    }
    void setIgnoreThisWhenNextChecking(cEntity* e, cMapObject* mo, cMapItem* item);
    bool isActive() const { return mCurrentEntry != nullptr; }
    bool canToggle() const;

    // ---- Scene changes and the step ----
    void sceneChange_PrepareForSceneChange() { resetEverything(false); }
    void sceneChange_ResyncFromSceneChange() {}
    void updateManual();

    // ---- Bubble and hint ----
    void syncInteractionWindow();
    void syncInteractionWindow_Sub(const cInteractionManager_Entry& entryIn, cWindow_InteractionDescription* w,
                                   bool canToggleIn);
    void mapInteractionBubble_Show(pf::Vec2 positionIn, float offsetX, float offsetY);
    void mapInteractionBubble_Show(const cEntity* e);
    void mapInteractionBubble_Hide();
    bool mapInteractionBubble_IsShown() const;
    cWindow_InteractionDescription* getWindow() const;
    bool arePlayerWindowsOpen() const;

private:
    void contact(pf::Collider* other, bool entered);
    // Plays the map object data's use sound.
    static void playUseSound(const cMapObject* mo);
    // What using a map object led to: whether its kind was one of the step's, whether the achievements hear of
    // it, and whether the search for the next interaction goes on.
    struct MapObjectOutcome {
        bool handled = true;
        bool notify = false;
        bool searchAnew = true;
    };
    MapObjectOutcome interaction_ProcessMapObject_Lock(cMapObject* mo, cEntity* owner);
    MapObjectOutcome interaction_ProcessMapObject_Travel(cMapObject* mo, cEntity* owner);
    MapObjectOutcome interaction_ProcessMapObject_Use(cMapObject* mo, cEntity* owner);
};
