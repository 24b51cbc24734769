/*
 * Builds the main menu window's object tree in code and can check such a tree for the children it
 * needs. createInScene hands back the registered window if there is one; otherwise it has
 * buildTemplate make the title and the window under the GUI root, lets three modules build into
 * the window object, and then adds the window component and gives it their pointers.
 * findMissingChild looks the parts up again by name. Names are the only link between building and
 * checking, so a renamed child has to change on both sides.
 */
#include "saves/cWindow_MainMenu_GameSaveSlots.h"

#include <string>

#include "menus/cGUIModule_PlayerCreation.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/SkeletonData.h"
#include "platform/SkeletonGraphic.h"
#include "saves/cGUIButton_GameSaveSlot.h"
#include "saves/cGUIModule_GOGGalaxy.h"
#include "saves/cGUIModule_GooglePlayGames.h"
#include "saves/cGUIModule_XboxOneProfilePicker.h"
#include "text/cLanguage.h"
#include "ui/cGUITemplates.h"

// The main menu's layout, built in code: the window hangs from the top centre of the screen, 1000 GUI units high.
namespace {
constexpr pf::Vec2 WINDOW_SIZE{1700, 1000};
constexpr pf::Vec2 SLOT_SIZE{520, 210};
// Slot centres, indexed by slot number. Columns 560 apart leave 40 units between the 520 wide
// slots, and rows 240 apart leave 30 between the 210 high ones.
constexpr pf::Vec2 SLOT_AT[4] = {{-280, 60}, {280, 60}, {-280, -180}, {280, -180}};
constexpr const char* SLOT_SKELETON = "Skeletons/human";
constexpr const char* TITLE_SKELETON = "Skeletons/mainMenu_title";

pf::Label* label(pf::Object* parentIn, const char* nameIn, pf::Vec2 sizeIn, pf::Vec2 atIn, float fontSizeIn,
                 const std::string& textIn = "") {
    pf::Object* t = cGUITemplates::rectChild(parentIn, nameIn, sizeIn, atIn);
    auto* l = t->addComponent<pf::Label>(textIn);
    l->setFontSize(fontSizeIn);
    l->align = pf::TextAlign::Center;
    l->verticalAlign = pf::TextVAlign::Middle;
    return l;
}

// A plain button with its label as child 0.
pf::Object* button(pf::Object* parentIn, const char* nameIn, pf::Vec2 sizeIn, pf::Vec2 atIn,
                   const std::string& textIn) {
    pf::Object* b = cGUITemplates::rectChild(parentIn, nameIn, sizeIn, atIn);
    cGUITemplates::guiImage(b, "gui_button_normal", {70, 90, 140, 255});
    // A child created before this one would take index 0 from the label.
    label(b, "text", sizeIn, {0, 0}, 26, textIn);
    return b;
}

// Builds card n as "buttonSlot" plus the number. n indexes SLOT_AT without a check, so it has to
// stay within 0 to 3.
void slot(pf::Object* parentIn, int n) {
    pf::Object* s = cGUITemplates::rectChild(parentIn, "buttonSlot" + std::to_string(n), SLOT_SIZE, SLOT_AT[n]);
    cGUITemplates::guiImage(s, "mainMenu_slotFrame", {30, 34, 46, 225});
    // Child 0: the fading group that holds the slot's texts and marks.
    pf::Object* g = cGUITemplates::rectChild(s, "group", SLOT_SIZE);
    // The skeleton preview is attached to the slot and not to this group, so fading the group
    // leaves it alone.
    g->addComponent<pf::CanvasGroup>();
    cGUITemplates::guiImage(cGUITemplates::rectChild(g, cGUIButton_GameSaveSlot::CHILD_BACKGROUND, {500, 190}),
                            "gui_backdrop", {38, 44, 58, 255});
    // At 536 by 226 the cursor reaches 8 units past the slot's 520 by 210 on each side, which
    // still fits in the gaps between slots.
    cGUITemplates::guiImage(cGUITemplates::rectChild(g, cGUIButton_GameSaveSlot::CHILD_FOCUSCURSOR, {536, 226}),
                            "mainMenu_focusCursor", {255, 236, 150, 255});
    // Name, level, time and the game modes' two lines stacked in the card, each line clear of the next.
    label(g, cGUIButton_GameSaveSlot::CHILD_NAME, {300, 50}, {60, 68}, 32);
    label(g, cGUIButton_GameSaveSlot::CHILD_LEVEL, {300, 36}, {60, 28}, 24);
    label(g, cGUIButton_GameSaveSlot::CHILD_TIME, {300, 36}, {60, -10}, 24);
    // The box spans y -85 to -35, below the time's lower edge at -28, and is 50 high to hold two
    // lines at size 18.
    label(g, cGUIButton_GameSaveSlot::CHILD_GAMEMODES, {300, 50}, {60, -60}, 18);
    // This text lies across the same area as the name, level and time, so the two sets are not
    // readable together.
    label(g, cGUIButton_GameSaveSlot::CHILD_NEWGAME, {480, 60}, {0, 0}, 30);
    cGUITemplates::guiImage(cGUITemplates::rectChild(g, cGUIButton_GameSaveSlot::CHILD_COMPLETED, {36, 36}, {220, 70}),
                            "mainMenu_completed", {247, 222, 60, 255});
    // Takes the same place and size as the completed mark, so the two overlap instead of standing
    // side by side.
    cGUITemplates::guiImage(
        cGUITemplates::rectChild(g, cGUIButton_GameSaveSlot::CHILD_COMPLETED_EXTRA, {36, 36}, {220, 70}),
        "mainMenu_completedExtra", {149, 236, 255, 255});
    // The preview hangs from the button itself, beside the texts.
    pf::Object* spine = cGUITemplates::rectChild(s, cGUIButton_GameSaveSlot::CHILD_SPINE, {120, 160}, {-170, 40});
    auto* sk = spine->addComponent<pf::SkeletonGraphic>(pf::SkeletonData::load(SLOT_SKELETON));
    sk->unitsToCanvas = 60;
    sk->initialize();
}
} // namespace

pf::Object* cWindow_MainMenu_GameSaveSlots::buildTemplate(pf::Object* parentIn) {
    // The title is a scene object of its own (the window finds it by name), drawn under the window.
    pf::Object* title = cGUITemplates::rectChild(parentIn, TITLE_OBJECT_NAME, {600, 260}, {0, 300});
    auto* tg = title->addComponent<pf::SkeletonGraphic>(pf::SkeletonData::load(TITLE_SKELETON));
    tg->unitsToCanvas = 100;
    tg->initialize();

    pf::Object* w = pf::Object::create(OBJECT_NAME, parentIn);
    auto* rt = w->addComponent<pf::RectTransform>();
    rt->setSizeDelta(WINDOW_SIZE);
    // With the pivot on the top edge the window's height extends downwards from its position.
    rt->setPivot({0.5f, 1.0f});
    // The window's backdrop takes no picture: the menu's own background shows through.
    pf::Object* backdrop = cGUITemplates::rectChild(w, "backdrop", WINDOW_SIZE);
    // Alpha 0 keeps the image unseen, while the object stays because findMissingChild requires it.
    backdrop->addComponent<pf::Image>()->setColor({0, 0, 0, 0});
    for (int n = 0; n < 4; n++)
        slot(w, n);
    // A bare position marker without picture or text; findMissingChild still insists on it.
    cGUITemplates::rectChild(w, "buttonSlot_Centre", {10, 10}, {0, -30});
    button(w, "options", {200, 64}, {-740, -450}, "选项");
    button(w, "back", {200, 64}, {-740, 450}, "返回");
    button(w, "enterGame", {320, 72}, {0, -340}, cLanguage::GUI_MAINMENU_ENTER_GAME);
    button(w, "SteamRemotePlay", {200, 64}, {740, 370}, "Remote Play");
    button(w, "deleteSave", {240, 60}, {0, -420}, cLanguage::GUI_MAINMENU_DELETE_GAME);
    button(w, "exitGame", {200, 64}, {620, -450}, "退出");
    pf::Label* version = label(w, "appVersion", {120, 40}, {0, 0}, 22);
    version->align = pf::TextAlign::Right;
    // The pivot is the lower right corner and the text is right-aligned, so a longer version
    // string grows to the left.
    if (auto* vrt = version->object()->getComponent<pf::RectTransform>()) vrt->setPivot({1.0f, 0.0f});
    label(w, "debugString", {600, 40}, {0, 470}, 18);
    cGUIModule_PlayerCreation::buildInto(w);
    return w;
}

// Returns null when there is no GUI root to build under, so callers have to check the result.
cWindow_MainMenu_GameSaveSlots* cWindow_MainMenu_GameSaveSlots::createInScene() {
    if (mSpecificClassInstance) return mSpecificClassInstance;
    pf::Object* parent = cGUITemplates::windowParent();
    if (!parent) return nullptr;
    pf::Object* o = buildTemplate(parent);
    cGUIModule_XboxOneProfilePicker* xbox = cGUIModule_XboxOneProfilePicker::buildInto(o);
    cGUIModule_GooglePlayGames* phone = cGUIModule_GooglePlayGames::buildInto(o);
    cGUIModule_GOGGalaxy* store = cGUIModule_GOGGalaxy::buildInto(o);
    // Added after the modules have built, so their objects are already in the tree when the
    // window's constructor runs. The three pointers below are set only once addComponent has
    // returned, so the constructor must not rely on them.
    auto* w = o->addComponent<cWindow_MainMenu_GameSaveSlots>();
    w->mXboxOneProfilePicker = xbox;
    w->mGooglePlayGamesWidget_ = phone;
    w->mGoGWidget = store;
    return w;
}

// Returns the path of the first missing part, or an empty string when the tree is complete. Slot 2
// without its time text, for example, gives "buttonSlot2/group/" followed by CHILD_TIME.
std::string cWindow_MainMenu_GameSaveSlots::findMissingChild(const pf::Object* windowIn) {
    if (!windowIn) return OBJECT_NAME;
    // debugString and the three modules added by createInScene are not listed, so a tree without
    // them still passes.
    static const char* const REQUIRED[] = {"backdrop",    "buttonSlot0",
                                           "buttonSlot1", "buttonSlot2",
                                           "buttonSlot3", "buttonSlot_Centre",
                                           "options",     "back",
                                           "enterGame",   "SteamRemotePlay",
                                           "deleteSave",  "exitGame",
                                           "appVersion",  cGUIModule_PlayerCreation::OBJECT_NAME};
    // Has to run before the slot loop: it proves that buttonSlot0 to buttonSlot3 exist, and the
    // loop uses them without a null check.
    for (const char* name : REQUIRED)
        if (!windowIn->findChild(name)) return name;
    for (int n = 0; n < 4; n++) {
        const pf::Object* s = windowIn->findChild("buttonSlot" + std::to_string(n));
        // The card's background and the two completed marks are left out of this list, so their
        // absence is not reported.
        for (const char* part : {cGUIButton_GameSaveSlot::CHILD_NAME, cGUIButton_GameSaveSlot::CHILD_TIME,
                                 cGUIButton_GameSaveSlot::CHILD_LEVEL, cGUIButton_GameSaveSlot::CHILD_NEWGAME,
                                 cGUIButton_GameSaveSlot::CHILD_GAMEMODES, cGUIButton_GameSaveSlot::CHILD_FOCUSCURSOR})
            if (!s->findChild(std::string("group/") + part)) return "buttonSlot" + std::to_string(n) + "/group/" + part;
        if (!s->findChild(cGUIButton_GameSaveSlot::CHILD_SPINE))
            return "buttonSlot" + std::to_string(n) + "/" + cGUIButton_GameSaveSlot::CHILD_SPINE;
    }
    // The title is a sibling of the window, so it is searched for in the scene and not below
    // windowIn.
    if (!pf::Object::find(TITLE_OBJECT_NAME)) return TITLE_OBJECT_NAME;
    return {};
}
