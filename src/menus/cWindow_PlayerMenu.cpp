/*
 * Builds and runs a paged menu for one player, in which a single column of row buttons is handed
 * out anew to the entries of the current page on each redraw. createInScene makes the layout,
 * frame_BuildContent wraps its rows as buttons, and sync clears the rows and lets the current page
 * fill them from the top. A click is then resolved through the context number stored in the row.
 * mPlayerMenuButtons_TotalVisible is the shared cursor: rows with a lower index are in use, and
 * the lookups stop there. PMB_setAllInactive therefore has to run before a page takes its first
 * row.
 */
#include "menus/cWindow_PlayerMenu.h"

#include <fmt/format.h>
#include <string>

#include "combat/DBAbility.h"
#include "core/cGameSaveParty.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "menus/cWindow_Journal.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/messages/cGUIPageSystem.h"

namespace {
constexpr float WINDOW_W = 520.0f;
constexpr float WINDOW_H = 640.0f;
constexpr float ROW_H = 72.0f;

// Replaces the alpha and keeps the colour. Adding 0.5 rounds to the nearest step, so 0.4 becomes
// 102. aIn has to lie between 0 and 1 for the result to fit the byte.
pf::Color32 withAlpha(pf::Color32 cIn, float aIn) {
    cIn.a = static_cast<uint8_t>(aIn * 255.0f + 0.5f);
    return cIn;
}

// A tint laid over the layout's own colour, as a tint lies over a sprite's art.
pf::Color32 tinted(pf::Color32 baseIn, pf::Color32 tintIn) {
    // Treats 255 as one, so a white tint changes nothing. The product is computed as int and
    // cannot overflow the byte: 92 tinted by 128 is (11776 + 127) / 255 = 46.
    const auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    return {mul(baseIn.r, tintIn.r), mul(baseIn.g, tintIn.g), mul(baseIn.b, tintIn.b), mul(baseIn.a, tintIn.a)};
}
} // namespace

// Both flags are stored even for a row without a button, since the pad's default button is chosen
// by mActive. A hidden row keeps its old colours and click state; they are set again when it is
// next shown.
void cWindow_PlayerMenu_MainButton::setActive(bool shownIn, bool greyedIn) {
    mActive = shownIn;
    mGreyedOut = greyedIn;
    if (!mButton) return;
    mButton->setActive(shownIn);
    if (!shownIn) return;
    mButton->setClickEnabled(!greyedIn);
    // The tint starts from the colour saved when the row was wrapped, not from the one on screen.
    // Greying a row twice therefore does not darken it twice.
    if (mButton->mImage) mButton->mImage->setColor(tinted(mImageColor, greyedIn ? mColor_GreyedOut : mColor_White));
    // The text's alpha is replaced rather than multiplied, so this too can be repeated without
    // fading the text further.
    if (mText) mText->setColor(withAlpha(mText->color(), greyedIn ? 0.4f : 0.9f));
}

// The button labels are looked up with the BUTTON_CONTEXT number as index, so their order has to
// follow those numbers. The page titles are indexed by page in the same way, and their count is
// also the number of pages, so adding a title adds a page.
cWindow_PlayerMenu::cWindow_PlayerMenu(bool isForPlayer2In)
    : cWindow_CharacterFrame(0.0f, 0.5f),
      mIsForPlayer2(isForPlayer2In), mPage_Titles{"Player menu", "Companion", "Journals", "Other"},
      mPageSystem(std::make_unique<cGUIPageSystem>()), mButtonContextLabels{
                                                           cLanguage::PLAYERMENU_TITLES_ATTRIBUTES,
                                                           cLanguage::PLAYERMENU_TITLES_EQUIPMENT,
                                                           cLanguage::PLAYERMENU_TITLES_SKILLS,
                                                           cLanguage::PLAYERMENU_TITLES_ABILITIES,
                                                           cLanguage::PLAYERMENU_TITLES_REWARDS,
                                                           cLanguage::PLAYERMENU_TITLES_QUEST_LOG,
                                                           cLanguage::PLAYERMENU_TITLES_ACHIEVEMENTS,
                                                           cLanguage::PLAYERMENU_TITLES_CREATURE_PARTY,
                                                           cLanguage::JOURNAL_TITLE_ENTITY_HUNTING,
                                                           cLanguage::JOURNAL_TITLE_ITEMCOLLECTING,
                                                           cLanguage::JOURNAL_TITLE_FISHING,
                                                           cLanguage::PLAYERMENU_TITLES_COMPANION_SWITCH,
                                                           cLanguage::PLAYERMENU_TITLES_COMPANION_INSTRUCT_WAIT,
                                                           cLanguage::PLAYERMENU_TITLES_COMPANION_INSTRUCT_FOLLOW,
                                                           cLanguage::PLAYERMENU_TITLES_CARDS} {}

// Returns null when there is no parent to build under. The window component is added last, when
// the children that frame_BuildContent looks up by name are in place.
cWindow_PlayerMenu* cWindow_PlayerMenu::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    const std::string name = fmt::format("Window_PlayerMenu{}", isForPlayer2In ? "_P2" : "_P1");
    pf::Object* o = buildFrameLayout(parent, name, {WINDOW_W, WINDOW_H});
    pf::Object* rows =
        cGUITemplates::rectChild(o, CHILD_MAINBUTTONS, {WINDOW_W - 80.0f, ROW_H * BUTTONS_NEEDED}, {0, 50});
    addPageFader(rows);
    for (int i = 0; i < BUTTONS_NEEDED; i++) {
        // Spreads the rows evenly around the container's middle, with row 0 at the largest y. Five
        // rows, for example, would sit at 144, 72, 0, -72 and -144.
        const float y = (float(BUTTONS_NEEDED - 1) * 0.5f - float(i)) * ROW_H;
        pf::Object* row =
            cGUITemplates::rectChild(rows, "button" + std::to_string(i), {WINDOW_W - 120.0f, ROW_H - 10}, {0, y});
        // This colour becomes the row's base colour: frame_BuildContent reads it back, and the
        // white and grey tints are multiplied onto it.
        cGUITemplates::guiImage(row, "gui_row", {92, 74, 48, 255});
        // The label has to be the row's first child, because frame_BuildContent takes the text
        // from there and not by name.
        auto* label =
            cGUITemplates::rectChild(row, "text", {WINDOW_W - 140.0f, ROW_H - 16})->addComponent<pf::Label>("");
        label->setFontSize(26);
        label->align = pf::TextAlign::Center;
        label->verticalAlign = pf::TextVAlign::Middle;
        label->setColor({240, 228, 200, 230});
    }
    // Its first line keeps a margin under the title bar (which hangs 8 to 64 units below the top edge).
    auto* empty = cGUITemplates::rectChild(o, CHILD_EMPTYPAGETEXT, {WINDOW_W - 80.0f, 240}, {0, 100})
                      ->addComponent<pf::Label>("");
    empty->setFontSize(24);
    empty->wrap = true;
    empty->align = pf::TextAlign::Center;
    empty->setColor({240, 236, 224, 255});
    pf::Object* box = cGUITemplates::rectChild(o, CHILD_EXTRAINFOBOX, {WINDOW_W - 80.0f, 170}, {0, -140});
    cGUITemplates::guiImage(box, "gui_subBackdrop", {56, 50, 46, 255});
    auto* boxText = cGUITemplates::rectChild(box, "text", {WINDOW_W - 110.0f, 150})->addComponent<pf::Label>("");
    boxText->setFontSize(20);
    boxText->wrap = true;
    boxText->setColor({240, 236, 224, 255});
    buildPageControls(o, {0, -WINDOW_H * 0.5f + 50.0f}, 150);
    return o->addComponent<cWindow_PlayerMenu>(isForPlayer2In);
}

// Each pointer is cleared only if it still names this window, so destroying an old window leaves a
// newer one registered.
cWindow_PlayerMenu::~cWindow_PlayerMenu() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (mSpecificClassInstance_Player2 == this) mSpecificClassInstance_Player2 = nullptr;
}

void cWindow_PlayerMenu::onCreate() {
    (mIsForPlayer2 ? mSpecificClassInstance_Player2 : mSpecificClassInstance) = this;
    if (object()) mOriginalLocalScale = object()->localScale();
    // Windows start closed and outside the stack.
    if (object()) object()->setActive(false);
}

// Turns the layout's children into the window's rows and finds its two text areas. A missing or
// short row container is logged and the window goes on with the rows there are. The list keeps its
// size afterwards, so row pointers stay valid while a page is being filled.
void cWindow_PlayerMenu::frame_BuildContent() {
    pf::Object* o = object();
    pf::Object* rows = o->findChild(CHILD_MAINBUTTONS);
    if (!rows) cUtil::log(cTextCol::red("ERROR - the player menu has no child " + std::string(CHILD_MAINBUTTONS)));
    const size_t n = rows ? rows->children().size() : 0;
    if (rows && n < size_t(BUTTONS_NEEDED))
        cUtil::log(cTextCol::red("ERROR - the player menu has " + std::to_string(n) + " main buttons; a page needs " +
                                 std::to_string(BUTTONS_NEEDED)));
    mPlayerMenuButtons.clear();
    mPlayerMenuButtons.reserve(n);
    for (size_t i = 0; i < n; i++) {
        pf::Object* child = rows->children()[i];
        cWindow_PlayerMenu_MainButton& b = mPlayerMenuButtons.emplace_back(static_cast<int>(i));
        b.mButton = button_CreateFromUIImageTransform(child, nullptr, -1, AUDIOTYPE_NORMALCLICK);
        // The base colour has to be read before the row is first shown, because setActive
        // overwrites the image's colour with the tinted one.
        if (b.mButton && b.mButton->mImage) b.mImageColor = b.mButton->mImage->color();
        if (!child->children().empty()) b.mText = child->children()[0]->getComponent<pf::Label>();
        b.setActive(false, false);
    }
    if (pf::Object* t = o->findChild(CHILD_EMPTYPAGETEXT)) {
        mText_EmptyPageText = t->getComponent<pf::Label>();
        t->setActive(false);
    }
    // Box and text are found separately; setExtraInfoBox shows nothing unless both exist.
    if ((mExtraInfoBox = o->findChild(CHILD_EXTRAINFOBOX))) {
        if (pf::Object* t = o->findChild(CHILD_EXTRAINFOBOX_TEXT))
            mText_ExtraInfoBox_Text = t->getComponent<pf::Label>();
        mExtraInfoBox->setActive(false);
    }
}

// The id is the row's index in the list; an id outside it gives no button.
cGUIButton* cWindow_PlayerMenu::frame_LinkButton(int idIn) {
    return idIn >= 0 && idIn < static_cast<int>(mPlayerMenuButtons.size()) ? mPlayerMenuButtons[size_t(idIn)].mButton
                                                                           : nullptr;
}

// The count covers the whole list, including rows the current page does not show.
void cWindow_PlayerMenu::frame_SetupJoypad() {
    joypad_ApplyLinks(frame_ListLinks(static_cast<int>(mPlayerMenuButtons.size())));
}

// Falls back to the next-page button when the first row is hidden, as on the companion page before
// a companion is unlocked. A greyed first row still counts as shown and is returned.
cGUIButton* cWindow_PlayerMenu::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    if (!mPlayerMenuButtons.empty() && mPlayerMenuButtons[0].mButton && mPlayerMenuButtons[0].mActive)
        return mPlayerMenuButtons[0].mButton;
    return mPageSystem->mButton_PageNext;
}

// The page is filled before the slide begins, so the window comes in with its current content.
void cWindow_PlayerMenu::onActivated() {
    sync();
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
}

// Shows a message in place of rows; the next sync hides it again.
void cWindow_PlayerMenu::setEmptyPageTitle(const std::string& textIn) {
    if (!mText_EmptyPageText) return;
    mText_EmptyPageText->setText(textIn);
    if (mText_EmptyPageText->object()) mText_EmptyPageText->object()->setActive(true);
}

void cWindow_PlayerMenu::setExtraInfoBox(const std::string& textIn) {
    if (!mExtraInfoBox || !mText_ExtraInfoBox_Text) return;
    mText_ExtraInfoBox_Text->setText(textIn);
    mExtraInfoBox->setActive(true);
}

// Frees all rows for the next page. Besides hiding them it drops their contexts to -1, so no row
// keeps the meaning it had on the page before.
void cWindow_PlayerMenu::PMB_setAllInactive() {
    for (cWindow_PlayerMenu_MainButton& b : mPlayerMenuButtons) {
        b.setActive(false, false);
        b.mCurrentRelatedContext = -1;
    }
    mPlayerMenuButtons_TotalVisible = 0;
}

// Takes the next free row from the top, so the order of the calls is the order on screen. Callers
// that use the result have to test it for null. extraIn may be null; otherwise it is appended to
// the label during the call and need not outlive it.
cWindow_PlayerMenu_MainButton*
cWindow_PlayerMenu::PMB_getNext_AndSetActive(int contextIn,
                                             const std::array<std::string, BUTTON_CONTEXT_TOTAL>& labelsIn,
                                             bool greyedIn, const std::string* extraIn) {
    // A layout short of rows drops the page's last entries rather than writing past its buttons.
    if (mPlayerMenuButtons_TotalVisible >= static_cast<int>(mPlayerMenuButtons.size())) return nullptr;
    // The count is raised after it serves as index: with two rows in use, index 2 is taken and the
    // count becomes 3.
    cWindow_PlayerMenu_MainButton& b = mPlayerMenuButtons[size_t(mPlayerMenuButtons_TotalVisible++)];
    b.mCurrentRelatedContext = contextIn;
    b.setActive(true, greyedIn);
    // A context outside the label table gets an empty label instead of reading past the array. The
    // choice yields a temporary string, which the reference keeps alive to the end of the method.
    const std::string& label = contextIn >= 0 && contextIn < BUTTON_CONTEXT_TOTAL ? labelsIn[size_t(contextIn)] : "";
    if (b.mText) b.mText->setText(extraIn ? label + *extraIn : label);
    return &b;
}

// Searches only the rows in use and returns null if the current page has no entry for the context.
cWindow_PlayerMenu_MainButton* cWindow_PlayerMenu::getVisibleButton_FromContext(int contextIn) {
    for (int i = 0; i < mPlayerMenuButtons_TotalVisible; i++)
        if (mPlayerMenuButtons[size_t(i)].mCurrentRelatedContext == contextIn) return &mPlayerMenuButtons[size_t(i)];
    return nullptr;
}

// Redraws the current page from scratch; does nothing while the window is closed or has no player.
void cWindow_PlayerMenu::sync() {
    if (!mIsActive || !mLinkedPlayer) return;
    // Message and info box are hidden up front, since only the pages that need them switch them on
    // again.
    if (mText_EmptyPageText && mText_EmptyPageText->object()) mText_EmptyPageText->object()->setActive(false);
    if (mExtraInfoBox) mExtraInfoBox->setActive(false);
    if (cPlayerWindowCollection* set = mUsePlayerWindowCollectionScaling; set && set->mWindow_SmartBoxMain)
        set->mWindow_SmartBoxMain->setSomethingChanged_ForceSyncSmartBoxes_();
    fullyInit();
    const int pages = static_cast<int>(mPage_Titles.size());
    // The page limit is set before the current page is read. That page indexes mPage_Titles
    // directly, so it has to lie between 0 and pages - 1.
    mPageSystem->setMaxPages(pages);
    const int page = mPageSystem->getCurrentPage();
    cEntity* e = mLinkedPlayer->mCurrentlyControllingEntity;
    std::string title = mPage_Titles[size_t(page)];
    // Two seats share the screen: the first page names whose menu it is.
    if (page == PAGE_PLAYER && cPlayer::m2PlayerModeActive && e && e->mPlayerData) title = e->mPlayerData->mPlayerName;
    if (mText_Title) mText_Title->setText(title);
    mPageSystem->setText();
    // Has to come before the switch: the pages append rows and would otherwise continue after
    // those of the last redraw.
    PMB_setAllInactive();
    switch (page) {
    case PAGE_PLAYER:
        sync_PagePlayer(mLinkedPlayer);
        break;
    case PAGE_COMPANION:
        sync_PageCompanion(mLinkedPlayer);
        break;
    case PAGE_JOURNALS:
        sync_PageJournals(mLinkedPlayer);
        break;
    // Takes whatever page has no case of its own, which with the four titles is the last one.
    default:
        PMB_getNext_AndSetActive(BUTTON_CONTEXT_CREATURES_PARTY, mButtonContextLabels, false, nullptr);
        PMB_getNext_AndSetActive(BUTTON_CONTEXT_CARDS, mButtonContextLabels, false, nullptr);
        break;
    }
}

// The five rows appear even when the player steers no entity or one without player data; only the
// star and the pending count are then left out.
void cWindow_PlayerMenu::sync_PagePlayer(cPlayer* playerIn) {
    cEntity* e = playerIn->mCurrentlyControllingEntity;
    const cPlayerData* p = e ? e->mPlayerData : nullptr;
    bool abilityMark = false;
    // The star means that at least one locked ability can be unlocked now. Without a coin the scan
    // is skipped, and it ends at the first match.
    if (p && p->mAbilityCoins_ >= 1) {
        for (size_t j = 0; j < p->mAbilityLocked.size() && !abilityMark; j++)
            abilityMark = p->mAbilityLocked[j] && DBAbility::canUnlockAbility(p, DBAbility::getSafe(int32_t(j)));
    }
    const std::string star = cTextCol::gold(" *");
    // Three pending rewards give " (3)" in gold. With none the string stays empty and is passed on
    // as null, so the label stands alone.
    const std::string pending = p && p->mRewardsPending_Total >= 1
                                    ? cTextCol::gold(" (" + std::to_string(p->mRewardsPending_Total) + ")")
                                    : std::string();
    PMB_getNext_AndSetActive(BUTTON_CONTEXT_PLAYER_ATTRIBUTES, mButtonContextLabels, false, nullptr);
    PMB_getNext_AndSetActive(BUTTON_CONTEXT_PLAYER_EQUIPMENT, mButtonContextLabels, false, nullptr);
    PMB_getNext_AndSetActive(BUTTON_CONTEXT_PLAYER_SKILLS, mButtonContextLabels, false, nullptr);
    PMB_getNext_AndSetActive(BUTTON_CONTEXT_PLAYER_ABILITIES, mButtonContextLabels, false,
                             abilityMark ? &star : nullptr);
    PMB_getNext_AndSetActive(BUTTON_CONTEXT_PLAYER_REWARDS, mButtonContextLabels, false,
                             pending.empty() ? nullptr : &pending);
}

// Offers switch, wait and follow for the companion and greys what does not apply at the moment.
// All three rows are taken first and greyed in a second pass, once the state is known.
void cWindow_PlayerMenu::sync_PageCompanion(cPlayer* playerIn) {
    cEntity* companion = cGameSaveParty::playerEntity_GetFirstCompanionEntity(false, false, false);
    // Until there is an unlocked companion the page shows only the message and takes no rows.
    if (!companion || !companion->mPlayerData ||
        companion->mPlayerData->mPlayerState == cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET) {
        setEmptyPageTitle(cLanguage::COMPANION_PLAYERMNEU_NOTUNLOCKEDYET);
        return;
    }
    cWindow_PlayerMenu_MainButton* sw =
        PMB_getNext_AndSetActive(BUTTON_CONTEXT_COMPANION_SWITCH, mButtonContextLabels, false, nullptr);
    cWindow_PlayerMenu_MainButton* wait =
        PMB_getNext_AndSetActive(BUTTON_CONTEXT_COMPANION_INSTRUCT_WAIT, mButtonContextLabels, false, nullptr);
    cWindow_PlayerMenu_MainButton* follow =
        PMB_getNext_AndSetActive(BUTTON_CONTEXT_COMPANION_INSTRUCT_FOLLOW, mButtonContextLabels, false, nullptr);
    bool greySwitch = false, greyWait = false, greyFollow = false;
    // While another player steers the companion, this seat can neither switch nor give orders.
    if (companion->mControlledByPlayer && companion->mControlledByPlayer != playerIn) {
        greySwitch = greyWait = greyFollow = true;
    } else {
        // The one whose orders this seat gives: the hero left behind while the seat steers the companion.
        cEntity* x = playerIn->mCurrentlyControllingEntity == companion
                         ? cGameChanger::companion_GetOtherEntity_FromPlayer(playerIn, false)
                         : companion;
        // With nobody alive to take orders everything is greyed. Otherwise exactly one order is:
        // wait if that entity is already waiting on the map, follow if it is not. Switch stays
        // open in both cases.
        if (!x || x->mIsDead)
            greySwitch = greyWait = greyFollow = true;
        else if (x->mPlayerData && x->mPlayerData->mPlayerState == cPlayerData::STATE_WAITING_ON_MAP)
            greyWait = true;
        else
            greyFollow = true;
    }
    // Calls setActive a second time on rows already shown, now with the final greying. A row is
    // null where the layout ran short.
    for (auto [b, grey] : {std::pair{sw, greySwitch}, {wait, greyWait}, {follow, greyFollow}})
        if (b) b->setActive(true, grey);
    std::string status = cLanguage::COMPANION_STATUS_HEADER;
    // Lists those in the party or waiting on the map; entries in other states or without player
    // data are passed over.
    for (cEntity* m : cGameSaveParty::mPlayerEntitiesInGameSave) {
        if (!m || !m->mPlayerData) continue;
        const int32_t s = m->mPlayerData->mPlayerState;
        if (s == cPlayerData::STATE_ACTIVE_IN_PARTY || s == cPlayerData::STATE_WAITING_ON_MAP)
            status += cLanguage::COMPANION_STATUS(m, playerIn);
    }
    setExtraInfoBox(status);
}

// The quest log comes first and has no completion text. The four journals after it pair the row's
// context with the journal's own number, as the two numberings are separate.
void cWindow_PlayerMenu::sync_PageJournals(cPlayer* playerIn) {
    cEntity* e = playerIn->mCurrentlyControllingEntity;
    PMB_getNext_AndSetActive(BUTTON_CONTEXT_QUEST_QUESTLOG, mButtonContextLabels, false, nullptr);
    const std::pair<int, int> journals[] = {
        {BUTTON_CONTEXT_ACHIEVEMENTS, cWindow_Journal::CONTEXT_ACHIEVEMENTS},
        {BUTTON_CONTEXT_HUNTING_JOURNAL, cWindow_Journal::CONTEXT_ENTITY_HUNTING},
        {BUTTON_CONTEXT_ITEMCOLLECTING_JOURNAL, cWindow_Journal::CONTEXT_ITEMCOLLECTING},
        {BUTTON_CONTEXT_FISHING_JOURNAL, cWindow_Journal::CONTEXT_FISHING},
    };
    for (auto [button, context] : journals) {
        // Worked out again for each of the four journals whenever this page is redrawn, so
        // frequent calls to sync cost most here.
        const std::string extra = " - " + cWindow_Journal::calcOverallCompletionString_Slow(context, e);
        PMB_getNext_AndSetActive(button, mButtonContextLabels, false, &extra);
    }
}

// Compares only against rows in use. False tells the caller that the button is not one of this
// page's entries.
bool cWindow_PlayerMenu::frame_HandleOwnClick(cGUIButton* bIn, cClickInfo*) {
    for (int i = 0; i < mPlayerMenuButtons_TotalVisible && i < static_cast<int>(mPlayerMenuButtons.size()); i++) {
        if (mPlayerMenuButtons[size_t(i)].mButton != bIn) continue;
        processClick_MainButton(mPlayerMenuButtons[size_t(i)]);
        return true;
    }
    return false;
}

// Runs the action of a row. Menu entries ask the player's window collection for a window and do
// nothing without one; the companion and card entries go through cGameChanger and need only the
// player. The row belongs to the live list, but its context is read once, before any action runs,
// so a redraw set off by the action cannot change the choice.
void cWindow_PlayerMenu::processClick_MainButton(const cWindow_PlayerMenu_MainButton& bIn) {
    cPlayerWindowCollection* set = mUsePlayerWindowCollectionScaling;
    cPlayer* p = mLinkedPlayer;
    if (!p) return;
    switch (bIn.mCurrentRelatedContext) {
    case BUTTON_CONTEXT_PLAYER_ATTRIBUTES:
        if (set) set->requestWindow_Attributes();
        break;
    case BUTTON_CONTEXT_PLAYER_EQUIPMENT:
        if (set) set->requestWindow_Equipment();
        break;
    case BUTTON_CONTEXT_PLAYER_SKILLS:
        if (set) set->requestWindow_Skills();
        break;
    case BUTTON_CONTEXT_PLAYER_ABILITIES:
        if (set) set->requestWindow_Abilities();
        break;
    case BUTTON_CONTEXT_PLAYER_REWARDS:
        if (set) set->requestWindow_Rewards();
        break;
    case BUTTON_CONTEXT_QUEST_QUESTLOG:
        if (set) set->requestWindow_QuestLog();
        break;
    case BUTTON_CONTEXT_ACHIEVEMENTS:
        if (set) set->requestWindow_Achievements();
        break;
    case BUTTON_CONTEXT_CREATURES_PARTY:
        if (set) set->requestWindow_CreatureParty();
        break;
    case BUTTON_CONTEXT_HUNTING_JOURNAL:
        if (set) set->requestWindow_Journal_Hunting();
        break;
    case BUTTON_CONTEXT_ITEMCOLLECTING_JOURNAL:
        if (set) set->requestWindow_Journal_ItemCollecting();
        break;
    case BUTTON_CONTEXT_FISHING_JOURNAL:
        if (set) set->requestWindow_Journal_Fishing();
        break;
    case BUTTON_CONTEXT_COMPANION_SWITCH:
        cGameChanger::companion_ToggleControlling(p, true, true, false);
        break;
    // This method does not call sync itself after an order; a changed greying appears with the
    // next sync.
    case BUTTON_CONTEXT_COMPANION_INSTRUCT_WAIT:
        cGameChanger::companion_SetInstructionForOther_Wait(p);
        break;
    case BUTTON_CONTEXT_COMPANION_INSTRUCT_FOLLOW:
        cGameChanger::companion_SetInstructionForOther_Follow(p);
        break;
    case BUTTON_CONTEXT_CARDS:
        cGameChanger::cardGame_ShowCardMenuFromPlayerMenu(p);
        break;
    // A row without an assigned context, marked by -1, ends up here and does nothing.
    default:
        break;
    }
}
