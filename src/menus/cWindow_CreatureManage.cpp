/*
 * Shows one creature, either a party member given as an entity or a stored one given as its
 * cCreatureParty record, and passes on requests to add, remove or rename it. The two setSynced
 * methods choose the subject and can open the window; sync then copies the subject's values into
 * the widgets. buildLayout creates the children under fixed names, and frame_BuildContent, reached
 * through the first sync, looks them up and keeps pointers that may be null. Clicks don't alter
 * the creature here: they go to cGameChanger or open a text input.
 */
#include "menus/cWindow_CreatureManage.h"

#include <fmt/format.h>
#include <memory>
#include <string>

#include "combat/cFormulaManagerBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cGUIModule_OnScreenKeyboard.h"
#include "ui/messages/cGUIProgressBar.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_QuickMessage.h"

namespace {
constexpr float WINDOW_W = 520.0f;
constexpr float WINDOW_H = 740.0f;
// The statistics entries in layout order.
constexpr const char* STAT_ENTRIES[] = {cWindow_CreatureManage::STAT_HP,
                                        "CombatPower",
                                        "Nature",
                                        "Attr_STR",
                                        "Attr_END",
                                        "Attr_ITL",
                                        "Loyalty",
                                        "MorphGen"};
// Link-table numbers of the window's own buttons. They count up from 0 while the frame's ids are
// negative, so the two can't clash.
enum { ID_RENAME, ID_ADD, ID_REMOVE };

pf::Label* label(pf::Object* parent, const char* name, pf::Vec2 size, pf::Vec2 at, float font) {
    auto* l = cGUITemplates::rectChild(parent, name, size, at)->addComponent<pf::Label>("");
    l->setFontSize(font);
    l->setColor({240, 236, 224, 255});
    return l;
}
// Makes only the picture; frame_BuildContent later turns the object into a clickable cGUIButton.
pf::Object* button(pf::Object* parent, const char* name, pf::Vec2 at) {
    pf::Object* b = cGUITemplates::rectChild(parent, name, {200, 48}, at);
    cGUITemplates::guiImage(b, "gui_button", {92, 74, 48, 255});
    return b;
}
} // namespace

cWindow_CreatureManage::cWindow_CreatureManage(bool isForPlayer2In)
    : cWindow_CharacterFrame(0.0f, 0.5f), mIsForPlayer2(isForPlayer2In) {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    // The window made last holds this slot, whichever seat it is for.
    mSpecificClassInstance = this;
}

cWindow_CreatureManage::~cWindow_CreatureManage() {
    // Cleared only while it still points here, so destroying an older window leaves a newer one's
    // entry alone.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

// The child names are a contract with frame_BuildContent. Renaming one here alone leaves its
// pointer null, and sync then skips that widget.
pf::Object* cWindow_CreatureManage::buildLayout(pf::Object* parentIn, const std::string& nameIn) {
    pf::Object* w = buildFrameLayout(parentIn, nameIn, {WINDOW_W, WINDOW_H});
    pf::Object* head = cGUITemplates::rectChild(w, "entityTitle", {WINDOW_W - 40.0f, 140}, {0, 220});
    head->addComponent<pf::Image>();
    cGUITemplates::rectChild(head, "entitySprite", {80, 80}, {-WINDOW_W * 0.5f + 80.0f, 10})->addComponent<pf::Image>();
    label(cGUITemplates::rectChild(head, "level", {160, 36}, {60, 30}), "text", {160, 36}, {0, 0}, 22);
    label(head, "textDead", {160, 36}, {60, -10}, 22)->setColor({255, 85, 85, 255});
    label(head, "entityName", {300, 36}, {60, -45}, 22);
    pf::Object* mask = cGUITemplates::rectChild(head, "expBarMask", {200, 10}, {160, 30});
    mask->addComponent<pf::Image>()->setColor({30, 26, 22, 255});
    pf::Object* bar = cGUITemplates::rectChild(mask, "expBar", {200, 10}, {0, 0});
    pf::Object* fill = pf::Object::create("fill", bar);
    auto* rt = fill->addComponent<pf::RectTransform>();
    // With anchor and pivot both at the left end, that end stays in place when the fill's width
    // changes.
    rt->setAnchors({0, 0.5f}, {0, 0.5f});
    rt->setPivot({0, 0.5f});
    rt->setSizeDelta({200, 10});
    rt->setAnchoredPosition({-100, 0});
    fill->addComponent<pf::Image>()->setColor({230, 200, 90, 255});
    bar->addComponent<cGUIProgressBar>();
    pf::Object* stats = cGUITemplates::rectChild(w, CHILD_STATS, {WINDOW_W - 40.0f, 320}, {0, -20});
    int i = 0;
    for (const char* entry : STAT_ENTRIES) {
        // Rows step down by 40 from 140, so the first sits at 140 and the eighth at -140. At 36
        // high, all eight fit the 320 high panel; a ninth at -180 would fall outside it.
        pf::Object* e =
            cGUITemplates::rectChild(stats, entry, {WINDOW_W - 60.0f, 36}, {0, 140.0f - 40.0f * float(i++)});
        // The value label must be made before the name label, because frame_BuildContent takes an
        // entry's first child as the value.
        label(e, "value", {200, 36}, {100, 0}, 22);
        label(e, "name", {200, 36}, {-120, 0}, 22)->setText(entry);
    }
    // Half the height down is the bottom edge, -370. Rename and remove sit 110 above it at -260,
    // and add sits at -320, straight below remove.
    button(w, "buttonEditName", {-130, -WINDOW_H * 0.5f + 110.0f});
    // This button has a text child because sync changes its wording with the kind of subject.
    label(button(w, "buttonRemoveFromParty", {130, -WINDOW_H * 0.5f + 110.0f}), "text", {190, 40}, {0, 0}, 20);
    button(w, "buttonAddToParty", {130, -WINDOW_H * 0.5f + 50.0f});
    return w;
}

// Returns null when there is neither a given parent nor a default one. The layout is finished
// before the component is attached to it.
cWindow_CreatureManage* cWindow_CreatureManage::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    return buildLayout(parent, fmt::format("Window_CreatureManage{}", isForPlayer2In ? "_P2" : "_P1"))
        ->addComponent<cWindow_CreatureManage>(isForPlayer2In);
}

void cWindow_CreatureManage::onCreate() {
    if (pf::Object* o = object()) {
        mOriginalLocalScale = o->localScale();
        o->setActive(false);
    }
}

void cWindow_CreatureManage::frame_BuildContent() {
    // Used without a null test, since fullyInit returns before this hook when there is no object.
    pf::Object* o = object();
    const auto labelAt = [o](const char* path) {
        pf::Object* x = o->findChild(path);
        return x ? x->getComponent<pf::Label>() : nullptr;
    };
    if (pf::Object* b = o->findChild("buttonRemoveFromParty")) {
        mButton_RemoveFromParty = button_CreateFromUIImageTransform(b, nullptr, -1, AUDIOTYPE_BACK);
        mText_RemoveFromParty = labelAt("buttonRemoveFromParty/text");
    }
    if (pf::Object* b = o->findChild("buttonAddToParty"))
        mButton_AddToParty = button_CreateFromUIImageTransform(b, nullptr, -1, AUDIOTYPE_NORMALCLICK);
    if (pf::Object* b = o->findChild("buttonEditName"))
        mButton_EditName = button_CreateFromUIImageTransform(b, nullptr, -1, AUDIOTYPE_NORMALCLICK);
    mText_EntityName = labelAt("entityTitle/entityName");
    if (o->findChild("entityTitle")) {
        mText_Level = labelAt("entityTitle/level/text");
        mText_DeadLabel = labelAt("entityTitle/textDead");
        if (pf::Object* b = o->findChild("entityTitle/expBarMask/expBar"))
            mProgressBar_LevelEXP = b->getComponent<cGUIProgressBar>();
        if (pf::Object* s = o->findChild("entityTitle/entitySprite"))
            mImage_EntitySprite = s->getComponent<pf::Image>();
    }
    mModule_Stats = o->findChild(CHILD_STATS);
    if (!mModule_Stats) return;
    // Paired by index with STAT_ENTRIES, so both lists must keep the same order and length: index
    // 3 is Attr_STR and fills mModule_Stats_STR.
    pf::Label** fields[] = {&mModule_Stats_HP,      &mModule_Stats_CombatPower, &mModule_Stats_Nature,
                            &mModule_Stats_STR,     &mModule_Stats_END,         &mModule_Stats_ITL,
                            &mModule_Stats_Loyalty, &mModule_Stats_MorphGen};
    for (size_t i = 0; i < std::size(STAT_ENTRIES); i++) {
        pf::Object* entry = mModule_Stats->findChild(STAT_ENTRIES[i]);
        if (!entry || entry->children().empty()) {
            cUtil::log(std::string("ERROR - the creature window has no statistics entry ") + STAT_ENTRIES[i]);
            // A missing entry costs only its own line; the remaining entries still get their
            // labels.
            continue;
        }
        *fields[i] = entry->children().front()->getComponent<pf::Label>();
    }
}

void cWindow_CreatureManage::setTitle(const std::string& titleIn) {
    if (mText_Title) mText_Title->setText(titleIn);
}

// Setting one kind of subject clears the other, so at most one is held, and sync and the click
// handler can tell a party member from a stored creature.
void cWindow_CreatureManage::setSyncedEntity(cEntity* e, bool setActiveNow) {
    mCurrentlySyncedEntity = e;
    mCurrentlySyncedCreatureStorage = nullptr;
    // The subject is stored before the window opens, because onActivated already draws it. The
    // sync at the end serves a window that was open before; on a closed one it does nothing.
    if (setActiveNow) {
        if (mUsePlayerWindowCollectionScaling)
            mUsePlayerWindowCollectionScaling->requestWindow_CreatureManage();
        else
            setActive(true, true);
    }
    sync();
}

void cWindow_CreatureManage::setSyncedCreatureStorage(cCreatureParty* c, bool setActiveNow) {
    mCurrentlySyncedCreatureStorage = c;
    mCurrentlySyncedEntity = nullptr;
    if (setActiveNow) {
        if (mUsePlayerWindowCollectionScaling)
            mUsePlayerWindowCollectionScaling->requestWindow_CreatureManage();
        else
            setActive(true, true);
    }
    sync();
}

void cWindow_CreatureManage::onActivated() {
    // Filled before the slide starts, so the window doesn't move in with the previous creature's
    // values.
    sync();
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
}

void cWindow_CreatureManage::sync() {
    // Skipping a closed window loses nothing, since onActivated redraws on opening.
    if (!mIsActive || !mLinkedPlayer) return;
    frame_TellDetailPanels();
    // Must come before any widget is used: on the first run this finds the labels and makes the
    // buttons.
    fullyInit();
    cCreatureParty* r = nullptr;
    float h = 0.0f, total = 0.0f;
    // An entity counts only with party data. Without it r stays null, as no stored record is held
    // beside an entity, and the window keeps its earlier contents.
    if (mCurrentlySyncedEntity && mCurrentlySyncedEntity->mCreaturePartyData) {
        r = mCurrentlySyncedEntity->mCreaturePartyData;
        // A dead entity shows 0 whatever mStatHP_ still holds, which also switches the dead label
        // on below.
        h = mCurrentlySyncedEntity->mIsDead ? 0.0f : mCurrentlySyncedEntity->mStatHP_;
        total = mCurrentlySyncedEntity->mStatTHP;
        // A creature already in the party can't be added again, so the add button is hidden, and
        // the other button means moving it to storage. For a stored creature that same button
        // means deleting it forever.
        if (mButton_AddToParty) mButton_AddToParty->setActive(false);
        if (mText_RemoveFromParty) mText_RemoveFromParty->setText(cLanguage::GUI_CREATURES_MOVETOSTORAGE);
    } else if (mCurrentlySyncedCreatureStorage) {
        r = mCurrentlySyncedCreatureStorage;
        h = r->mStatHP_Stored;
        total = cFormulaManagerBH::calcTHP_CreatureParty(r);
        if (mButton_AddToParty) mButton_AddToParty->setActive(true);
        if (mText_RemoveFromParty) mText_RemoveFromParty->setText(cLanguage::GUI_CREATURES_DELETEFOREVER);
    }
    if (!r) return;
    if (mButton_RemoveFromParty) mButton_RemoveFromParty->setActive(true);
    // With a name label, the title shows the name from mEntityData and the label shows the
    // creature's own. Without one, the title has to carry the creature's own name.
    if (mText_EntityName) {
        setTitle(r->mEntityData ? r->mEntityData->mName : std::string());
        mText_EntityName->setText(cLanguage::GUI_CREATURES_NAME + r->mName);
    } else {
        setTitle(r->mName);
    }
    if (mText_Level) mText_Level->setText(cLanguage::GUI_CREATURES_LEVEL + std::to_string(r->mLevel));
    if (mImage_EntitySprite) mImage_EntitySprite->setSprite(r->mEntityData ? r->mEntityData->mSprite_GUIOnly : nullptr);
    // Tests the value before it is cut to a whole number: 0.5 hit points print as 0 below, yet the
    // label stays off. A stored creature with 0 hit points shows it too.
    if (mText_DeadLabel) mText_DeadLabel->setEnabled(h <= 0.0f);
    // The bar's own fraction clamps to 0..1 and reads an empty goal as no progress.
    if (mProgressBar_LevelEXP) mProgressBar_LevelEXP->setImmediate(r->mEXP, r->mEXPTNL);
    if (!mModule_Stats) return;
    mModule_Stats->setActive(true);
    const auto put = [](pf::Label* l, const std::string& s) {
        if (l) l->setText(s);
    };
    put(mModule_Stats_HP, std::to_string(static_cast<int>(h)) + "/" + std::to_string(static_cast<int>(total)));
    put(mModule_Stats_CombatPower, std::to_string(r->mCombatPower_CalculatedTotal));
    put(mModule_Stats_Nature, cLanguage::creature_Nature(r->mNature));
    put(mModule_Stats_STR, std::to_string(r->mAttribute_Total[cGameSettings::ATTRIBUTE_STR]));
    put(mModule_Stats_END, std::to_string(r->mAttribute_Total[cGameSettings::ATTRIBUTE_END]));
    put(mModule_Stats_ITL, std::to_string(r->mAttribute_Total[cGameSettings::ATTRIBUTE_ITL]));
    // The fraction becomes a percentage that is cut, not rounded: 0.756 shows as 75%.
    put(mModule_Stats_Loyalty, std::to_string(static_cast<int>(r->mLoyalty * 100.0f)) + "%");
    put(mModule_Stats_MorphGen, std::to_string(r->mMorphGeneration));
}

bool cWindow_CreatureManage::frame_HandleOwnClick(cGUIButton* bIn, cClickInfo*) {
    cEntity* own = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    // The second test keeps a null click from matching a button that was never found and is null
    // itself.
    if (bIn == mButton_AddToParty && bIn) {
        const cPlayerData* p = own ? own->mPlayerData : nullptr;
        // The hub's party size may show a larger maximum, yet ten is the most that follow a player.
        if (p && p->mCreatureParty_EntityList_Total < cGameSettings::CREATURE_PARTY_MAXPARTYSIZE) {
            if (mCurrentlySyncedCreatureStorage)
                cGameChanger::creatureParty_RequestAddToParty(mCurrentlySyncedCreatureStorage, true);
            // The window closes only on this path; with a full party it stays open behind the
            // message.
            setActive(false, true);
        } else {
            cWindow_QuickMessage::request(cLanguage::GUI_CREATURES_PARTYFULL, true);
        }
        return true;
    }
    if (bIn == mButton_RemoveFromParty && bIn) {
        // The entity is tried first, in step with the caption sync has set: a party member goes to
        // storage, a stored creature is deleted for good.
        if (mCurrentlySyncedEntity)
            cGameChanger::creatureParty_RequestRemoveFromParty(mCurrentlySyncedEntity, true);
        else if (mCurrentlySyncedCreatureStorage)
            cGameChanger::creatureParty_RequestPermaDeleteFromStorage(mCurrentlySyncedCreatureStorage, true);
        return true;
    }
    if (bIn == mButton_EditName && bIn) {
        const cCreatureParty* r =
            mCurrentlySyncedEntity ? mCurrentlySyncedEntity->mCreaturePartyData : mCurrentlySyncedCreatureStorage;
        // The click counts as used even if the entity has no party data; there is just no name to
        // edit.
        if (!r) return true;
        // The action is built without a reference to the creature, so the code that carries it out
        // has to find the subject by itself.
        auto yes = std::make_shared<cAction>(cActionManager::GAME_CREATURE_SETNAME, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
        cWindow_Message::reqNew_STRING_INPUT(
            mLinkedPlayer, cLanguage::CREATURE_EDIT_NAME, yes, nullptr, cLanguage::CREATURE_EDIT_NAME_TITLE, r->mName,
            cGUIModule_OnScreenKeyboard::TYPE_TEXT_SPACES_ALLOWED, cGameSettings::CREATURE_NAME_MAXLENGTH);
        return true;
    }
    return false;
}

// A button that was not found comes back as null, and joypad_ApplyLinks leaves it out.
cGUIButton* cWindow_CreatureManage::frame_LinkButton(int idIn) {
    switch (idIn) {
    case ID_RENAME:
        return mButton_EditName;
    case ID_ADD:
        return mButton_AddToParty;
    case ID_REMOVE:
        return mButton_RemoveFromParty;
    default:
        return nullptr;
    }
}

void cWindow_CreatureManage::frame_SetupJoypad() {
    // Applied once during set-up, while the add button appears and disappears with the subject.
    // Rename's down list and close's up list therefore name remove as well as add. The final true
    // on the close entry puts buttons before windows, so going right tries add before the
    // right-hand windows.
    joypad_ApplyLinks({
        {ID_RENAME, {LINK_CLOSE}, {ID_REMOVE, ID_ADD}, {}, {LINK_RIGHTWINDOWS}},
        {ID_ADD, {ID_RENAME}, {LINK_CLOSE}, {ID_REMOVE}, {LINK_RIGHTWINDOWS, ID_ADD}},
        {ID_REMOVE, {ID_RENAME}, {LINK_CLOSE}, {ID_ADD}, {ID_ADD}},
        {LINK_CLOSE, {ID_REMOVE, ID_ADD}, {ID_RENAME, ID_REMOVE, ID_ADD}, {}, {ID_ADD, LINK_RIGHTWINDOWS}, true},
    });
}

// Picks the first active button in the order rename, add, remove, so for a party member the hidden
// add button is passed over.
cGUIButton* cWindow_CreatureManage::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    for (cGUIButton* b : {mButton_EditName, mButton_AddToParty, mButton_RemoveFromParty})
        if (b && b->isActive()) return b;
    // Reached when none of the three exists or is active; the result is null if the close button
    // is missing too.
    return mButton_Close;
}
