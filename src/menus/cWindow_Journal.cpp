#include "menus/cWindow_Journal.h"

#include <string>

#include "combat/cFormulaManagerBH.h"
#include "content/DBAchievementBH.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayer.h"
#include "entities/cSkillData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeData.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/messages/cGUIPageSystem.h"

namespace {
constexpr float WINDOW_W = 520.0f;
constexpr float WINDOW_H = 700.0f;
constexpr float ROW_H = 50.0f;
} // namespace

void cWindow_Journal_Sub::clearLinks() {
    mLinkedEntityData = nullptr;
    mLinkedRecipeData = nullptr;
    mLinkedFishingData = nullptr;
    mLinkedItemCollectingData = nullptr;
    mLinkedAchievementData = nullptr;
}

cWindow_Journal::cWindow_Journal(bool isForPlayer2In)
    : cWindow_CharacterFrame(0.0f, 0.5f), mPageSystem(std::make_unique<cGUIPageSystem>()),
      mIsForPlayer2(isForPlayer2In) {}

cWindow_Journal::~cWindow_Journal() = default;

pf::Object* cWindow_Journal::buildLayout(pf::Object* parentIn, const std::string& nameIn) {
    pf::Object* w = buildFrameLayout(parentIn, nameIn, {WINDOW_W, WINDOW_H});
    pf::Object* rows = cGUITemplates::rectChild(w, CHILD_ROWS, {WINDOW_W - 40.0f, ROW_H * ROWS_PER_PAGE}, {0, 10});
    addPageFader(rows);
    for (int i = 0; i < ROWS_PER_PAGE; i++) {
        const float y = (float(ROWS_PER_PAGE - 1) * 0.5f - float(i)) * ROW_H;
        pf::Object* row =
            cGUITemplates::rectChild(rows, "row" + std::to_string(i), {WINDOW_W - 40.0f, ROW_H - 6}, {0, y});
        cGUITemplates::rectChild(row, "mainBox", {WINDOW_W - 40.0f, ROW_H - 6})
            ->addComponent<pf::Image>()
            ->setColor({70, 60, 52, 255});
        for (const char* n : {"name", "progressValue"}) {
            const bool name = std::string(n) == "name";
            auto* l = cGUITemplates::rectChild(row, n, {name ? 340.0f : 100.0f, ROW_H - 10},
                                               {name ? -60.0f : (WINDOW_W - 40.0f) * 0.5f - 60.0f, 0})
                          ->addComponent<pf::Label>("");
            l->setFontSize(22);
            l->setColor({240, 236, 224, 255});
        }
    }
    buildPageControls(w, {0, -WINDOW_H * 0.5f + 50.0f}, 160);
    return w;
}

cWindow_Journal* cWindow_Journal::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    return buildLayout(parent, std::string("Window_Journal") + (isForPlayer2In ? "_P2" : "_P1"))
        ->addComponent<cWindow_Journal>(isForPlayer2In);
}

void cWindow_Journal::onCreate() {
    if (pf::Object* o = object()) {
        mOriginalLocalScale = o->localScale();
        o->setActive(false);
    }
}

void cWindow_Journal::frame_BuildContent() {
    pf::Object* rows = object()->findChild(CHILD_ROWS);
    if (!rows) cUtil::log("ERROR - the journal window has no child container");
    mJournalData.resize(rows ? rows->children().size() : 0);
    for (size_t i = 0; i < mJournalData.size(); i++) {
        cWindow_Journal_Sub& s = mJournalData[i];
        pf::Object* row = rows->children()[i];
        s.mIndexInArray = static_cast<int>(i);
        s.mGameObjectMain = row;
        s.mButton_Main =
            button_CreateFromUIImageTransform(row->findChild("mainBox"), nullptr, -1, AUDIOTYPE_NORMALCLICK);
        if (pf::Object* n = row->findChild("name")) s.mText_Name = n->getComponent<pf::Label>();
        if (pf::Object* n = row->findChild("progressValue")) s.mText_Progress = n->getComponent<pf::Label>();
    }
}

cGUIButton* cWindow_Journal::frame_LinkButton(int idIn) {
    return idIn >= 0 && idIn < static_cast<int>(mJournalData.size()) ? mJournalData[size_t(idIn)].mButton_Main
                                                                     : nullptr;
}

void cWindow_Journal::setContextAndSetActive(int contextIn, cSkillData* relatedSkillIn) {
    mContext = contextIn;
    mContext_RelatedSkillFilter = relatedSkillIn;
    fullyInit();
    mPageSystem->setCurrentPage(0, false);
    setActive(true, true);
    sync(true);
}

void cWindow_Journal::onActivated() {
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
}

void cWindow_Journal::onDeactivated() {
    cPlayerWindowCollection* set = mUsePlayerWindowCollectionScaling;
    if (!set) return;
    // Leaving the recipe list without choosing gives the crafting window back.
    if (mContext == CONTEXT_CRAFT_CHOOSINGRECIPE && set->mRecipeChoice_Window)
        set->request_Recipe_CancelChoose();
    else
        set->closeNotify(this);
}

void cWindow_Journal::sync(bool isFirstTime) {
    fullyInit();
    if (isFirstTime) sync_AwardCompletion();
    std::vector<cRecipeData*> recipes;
    int total = 0;
    if (mContext == CONTEXT_CRAFT_CHOOSINGRECIPE)
        total = DBRecipe::calcTotalRecipesRelatedToSkill(mContext_RelatedSkillFilter, recipes);
    if (mText_Title && mContext == CONTEXT_CRAFT_CHOOSINGRECIPE)
        mText_Title->setText(cLanguage::JOURNAL_TITLE_CHOOSE_RECIPE);
    mPageSystem->setMaxPages(total / ROWS_PER_PAGE + 1);
    const int first = mPageSystem->getCurrentPage() * ROWS_PER_PAGE;
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    for (cWindow_Journal_Sub& s : mJournalData) {
        const int k = first + s.mIndexInArray;
        s.clearLinks();
        cRecipeData* r = k < total && k < static_cast<int>(recipes.size()) ? recipes[size_t(k)] : nullptr;
        s.mIsActive = r != nullptr;
        if (s.mGameObjectMain) s.mGameObjectMain->setActive(s.mIsActive);
        if (!r) continue;
        // A lock the player now meets opens before its row is drawn.
        if (r->isLocked() && r->mLock && e)
            cGameChanger::lock_RequestUnlock_ReturnTrueForUnlocked(r->mLock, e, false, false);
        s.mLinkedRecipeData = r;
        s.mIsEntryHidden = r->isLocked();
        s.mLastSyncedProgress = 0.0f;
        if (s.mText_Name) s.mText_Name->setText(s.mIsEntryHidden ? std::string("???") : r->getName_ForJournal());
        if (s.mText_Progress) s.mText_Progress->setText(s.mIsEntryHidden ? std::string("") : std::string("0%"));
    }
}

void cWindow_Journal::syncIfActiveAndHasContext(int contextIn) {
    if (mIsActive && mContext == contextIn) sync(false);
}

void cWindow_Journal::sync_AwardCompletion() const {
    using A = DBAchievementBH;
    const auto open = [](const cAchievementData* a) { return a && !a->mHasBeenAchieved_ThisSession; };
    if (mContext == CONTEXT_ITEMCOLLECTING && open(A::aJournalComplete_Item)) {
        const auto& items = DBItem::mItemArray_ItemCollecting_Journal;
        const int n = DBItem::mItemArray_ItemCollecting_Journal_TotalCount;
        for (int i = 0; i < n; i++)
            if (i >= static_cast<int>(items.size()) || !items[size_t(i)] || !items[size_t(i)]->mCurrentGame_HasFoundOne)
                return;
        DBAchievement::processAchievement(A::aJournalComplete_Item, true);
    } else if (mContext == CONTEXT_ENTITY_HUNTING && open(A::aJournalComplete_Hunting)) {
        for (int i = 0; i < DBEntity::mTotal; i++) {
            const cEntityData* e = DBEntity::getSafe(i);
            if (e && e->mHuntingJournal_IncludedInHuntingJournal &&
                cFormulaManagerBH::journal_EntityHunting_CalcCompletion(e) < 1.0f)
                return;
        }
        DBAchievement::processAchievement(A::aJournalComplete_Hunting, true);
    } else if (mContext == CONTEXT_FISHING && open(A::aJournalComplete_Fishing) &&
               cFishingGameManager::fishingJournal_HaveAllEntriesBeenComplete_Slow()) {
        DBAchievement::processAchievement(A::aJournalComplete_Fishing, true);
    }
}

cWindow_Journal_Sub* cWindow_Journal::getJournalSub_FromGUIButton(const cGUIButton* bIn) {
    for (cWindow_Journal_Sub& s : mJournalData)
        if (bIn && s.mButton_Main == bIn) return &s;
    return nullptr;
}

bool cWindow_Journal::frame_HandleOwnClick(cGUIButton* bIn, cClickInfo*) {
    cWindow_Journal_Sub* s = getJournalSub_FromGUIButton(bIn);
    if (!s) return false;
    if (mContext == CONTEXT_CRAFT_CHOOSINGRECIPE && s->mLinkedRecipeData && mUsePlayerWindowCollectionScaling)
        mUsePlayerWindowCollectionScaling->request_Recipe_SetChosen(s->mLinkedRecipeData);
    return true;
}

cGUIButton* cWindow_Journal::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    for (cWindow_Journal_Sub& s : mJournalData)
        if (s.mIsActive && s.mButton_Main) return s.mButton_Main;
    return mButton_Close;
}
