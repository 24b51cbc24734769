/*
 * Shows the skills of the entity a player controls, one page for each skill type. createInScene
 * builds the rows, frame_BuildContent caches their parts by child name, and sync matches the page
 * number against each skill's type and fills or hides the rows. The mLinkedSkillData that sync
 * leaves in a row decides whether a click can show help and where the joypad starts. Each seat's
 * window registers in its own static pointer and takes itself out again when destroyed.
 */
#include "menus/cWindow_Skills.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/cGameSettings.h"
#include "entities/DBSkill.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "text/cLanguage.h"
#include "text/cLanguageContainer.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cGUIPageSystem.h"
#include "ui/messages/cGUIProgressBar.h"
#include "ui/messages/cWindow_Message.h"

namespace {
constexpr float WINDOW_W = 480.0f;
constexpr float WINDOW_H = 700.0f;
constexpr float ROW_W = WINDOW_W - 40.0f;
constexpr float ROW_H = 54.0f;
} // namespace

void cWindow_Skills_Sub::setValue(const cSkill& skillIn, const cLanguageContainer& languageIn) {
    if (mText_Value) mText_Value->setText(std::to_string(skillIn.mLevel));
    if (mText_Label) mText_Label->setText(languageIn.mName);
    // Value and maximum go in as they are; no ratio is worked out here.
    if (mProgressBarSkill) mProgressBarSkill->setImmediate(skillIn.mEXP, skillIn.mEXPTNL);
}

cWindow_Skills::cWindow_Skills(bool isForPlayer2In)
    : cWindow_CharacterFrame(0.0f, 0.5f), mIsForPlayer2(isForPlayer2In),
      mPageSystem(std::make_unique<cGUIPageSystem>()) {}

cWindow_Skills::~cWindow_Skills() {
    // Both pointers are checked, and each is cleared only if it names this window, so the other
    // seat's window stays registered.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (mSpecificClassInstance_Player2 == this) mSpecificClassInstance_Player2 = nullptr;
}

cWindow_Skills* cWindow_Skills::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    pf::Object* w =
        buildFrameLayout(parent, fmt::format("Window_Skills{}", isForPlayer2In ? "_P2" : "_P1"), {WINDOW_W, WINDOW_H});
    const int n = cGameSettings::GUI_SKILLS_MAXONPAGE;
    pf::Object* rows = cGUITemplates::rectChild(w, CHILD_ROWS, {ROW_W, ROW_H * static_cast<float>(n)}, {0, 20});
    addPageFader(rows);
    for (int i = 0; i < n; i++) {
        // Centres the rows on the container, the first at the top: with five rows of 54, row 0
        // would sit at 108 and row 4 at -108.
        const float y = (static_cast<float>(n - 1) * 0.5f - static_cast<float>(i)) * ROW_H;
        pf::Object* row = cGUITemplates::rectChild(rows, "skill" + std::to_string(i), {ROW_W, ROW_H - 6}, {0, y});
        cGUITemplates::rectChild(row, "mainBox", {ROW_W, ROW_H - 6}, {0, 0})
            ->addComponent<pf::Image>()
            ->setColor({70, 60, 52, 255});
        auto label = [row](const char* name, pf::Vec2 size, pf::Vec2 at, pf::TextAlign align) {
            auto* l = cGUITemplates::rectChild(row, name, size, at)->addComponent<pf::Label>("");
            l->setFontSize(22);
            l->setColor({240, 236, 224, 255});
            l->align = align;
        };
        // With ROW_W at 440 the name covers -210 to 30, the bar -40 to 120 and the value 150 to
        // 210. Name and bar share some width, which is why the name is raised by 6 and the bar
        // lowered by 16.
        label("skillName", {ROW_W - 200.0f, ROW_H - 12}, {-90.0f, 6}, pf::TextAlign::Left);
        label("skillValue", {60, ROW_H - 12}, {ROW_W * 0.5f - 40.0f, 0}, pf::TextAlign::Center);
        pf::Object* mask = cGUITemplates::rectChild(row, "skillBarMask", {160, 10}, {40.0f, -16});
        mask->addComponent<pf::Image>()->setColor({30, 26, 22, 255});
        pf::Object* bar = cGUITemplates::rectChild(mask, "skillBar", {160, 10}, {0, 0});
        auto* fill = pf::Object::create("fill", bar);
        auto* rt = fill->addComponent<pf::RectTransform>();
        rt->setAnchors({0, 0.5f}, {0, 0.5f});
        rt->setPivot({0, 0.5f});
        rt->setSizeDelta({160, 10});
        rt->setAnchoredPosition({-80, 0});
        fill->addComponent<pf::Image>()->setColor({110, 190, 230, 255});
        bar->addComponent<cGUIProgressBar>();
    }
    buildPageControls(w, {0, -WINDOW_H * 0.5f + 50.0f}, 160);
    // Added last, when the rows and page controls it looks up are in place.
    return w->addComponent<cWindow_Skills>(isForPlayer2In);
}

// Registers under its own seat, so both players' windows can exist side by side, then notes the
// layout's scale and hides until opened.
void cWindow_Skills::onCreate() {
    (mIsForPlayer2 ? mSpecificClassInstance_Player2 : mSpecificClassInstance) = this;
    if (pf::Object* o = object()) {
        mOriginalLocalScale = o->localScale();
        o->setActive(false);
    }
}

void cWindow_Skills::frame_BuildContent() {
    pf::Object* rows = object()->findChild(CHILD_ROWS);
    // Takes the smaller of the layout's row count and the setting, so indexing children() stays in
    // range; rows beyond the setting are not cached. Without a container there are no rows.
    const size_t n = rows ? std::min<size_t>(rows->children().size(), cGameSettings::GUI_SKILLS_MAXONPAGE) : 0;
    mSkillsData.resize(n);
    for (size_t i = 0; i < n; i++) {
        cWindow_Skills_Sub& s = mSkillsData[i];
        pf::Object* row = rows->children()[i];
        // sync uses this index to choose the row's skill from the page's list.
        s.mIndexInArray = static_cast<int>(i);
        s.mMainGameObject = row;
        s.mButton_Main =
            button_CreateFromUIImageTransform(row->findChild("mainBox"), nullptr, -1, AUDIOTYPE_NORMALCLICK);
        if (pf::Object* b = row->findChild("skillBarMask/skillBar"))
            s.mProgressBarSkill = b->getComponent<cGUIProgressBar>();
        if (pf::Object* t = row->findChild("skillName")) s.mText_Label = t->getComponent<pf::Label>();
        if (pf::Object* t = row->findChild("skillValue")) s.mText_Value = t->getComponent<pf::Label>();
    }
}

void cWindow_Skills::onActivated() {
    // Filled before the slide starts, so the window does not come in with the rows of its last
    // opening.
    sync();
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
}

void cWindow_Skills::setTitle(const std::string& sIn) {
    if (mText_Title) mText_Title->setText(sIn);
}

void cWindow_Skills::sync() {
    // The skills belong to the entity under the player's control, not to the player object. If
    // that entity is missing or has no player data, sync leaves the window as it was.
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    cPlayerData* d = e ? e->mPlayerData : nullptr;
    if (!mIsActive || !d) return;
    frame_TellDetailPanels();
    fullyInit();
    // Page numbers double as skill types, so the page count is the fixed PAGES and does not depend
    // on how many skills the player has.
    mPageSystem->setMaxPages(PAGES);
    mPageSystem->setText();
    const int page = mPageSystem->getCurrentPage();
    // The clamp keeps the title's table index within 0 to PAGES - 1; the filter below compares
    // against the page number itself.
    setTitle(cLanguage::SKILL_TYPE_LANGUAGE[static_cast<size_t>(std::clamp(page, 0, PAGES - 1))].mName);
    // The page's skills in table order; the table has fewer of one type than the window has rows.
    std::vector<cSkillData*> ofType;
    for (int i = 0; i < DBSkill::mTotal; i++)
        if (cSkillData* s = DBSkill::getSafe(i); s && s->mSkillType == page) ofType.push_back(s);
    for (cWindow_Skills_Sub& r : mSkillsData) {
        const auto j = static_cast<size_t>(r.mIndexInArray);
        // If three skills have this type, rows 0 to 2 take them in order and the later rows get
        // null.
        cSkillData* s = j < ofType.size() ? ofType[j] : nullptr;
        // A row needs both a skill at its index and an entry for it in the player data. Where the
        // entry is missing the row is hidden in place, and the rows after it do not move up.
        const cSkill* progress = s ? d->skill_Get(s) : nullptr;
        // Set to null again when the row has nothing to show, so a skill from the previous page
        // cannot answer a click.
        r.mLinkedSkillData = progress ? s : nullptr;
        if (r.mMainGameObject) r.mMainGameObject->setActive(r.mLinkedSkillData != nullptr);
        if (r.mButton_Main) r.mButton_Main->setActive(r.mLinkedSkillData != nullptr);
        if (progress) r.setValue(*progress, cLanguageContainer::orEmpty(s->mLanguage));
    }
}

bool cWindow_Skills::frame_HandleOwnClick(cGUIButton* bIn, cClickInfo*) {
    for (cWindow_Skills_Sub& r : mSkillsData) {
        if (bIn != r.mButton_Main) continue;
        if (r.mLinkedSkillData && cGameSettings::GUI_SKILLS_SHOWSKILLHELPWHENCLICKED) {
            const cLanguageContainer& l = cLanguageContainer::orEmpty(r.mLinkedSkillData->mLanguage);
            cWindow_Message::reqNew_OK(mLinkedPlayer, l.mDescription, nullptr, l.mName);
        }
        // A click on a row counts as handled even when it opens no help, either because the
        // setting is off or because the row has no skill.
        return true;
    }
    return false;
}

// The rows sit at the window's left edge, so nothing lies to their left; the close button, at the top right, leads
// on to the pages rather than across to the inventory.
void cWindow_Skills::frame_SetupJoypad() {
    const int n = static_cast<int>(mSkillsData.size());
    std::vector<int> rowsUp;
    // Bottom row first: "up" from the page buttons tries the rows in this order and stops at the
    // lowest one shown. With rows 0 to 2 visible that is row 2.
    for (int i = n - 1; i >= 0; i--)
        rowsUp.push_back(i);
    std::vector<Link> links;
    for (int i = 0; i < n; i++) {
        Link l{i};
        l.up = {i > 0 ? i - 1 : LINK_CLOSE};
        // The next-page button is the second choice below each row, so the cursor gets out of a
        // partly filled page whose next row is hidden.
        l.down = i + 1 < n ? std::vector<int>{i + 1, LINK_PAGENEXT} : std::vector<int>{LINK_PAGENEXT};
        l.right = {LINK_RIGHTWINDOWS};
        links.push_back(l);
    }
    links.push_back({LINK_PAGENEXT, rowsUp, {LINK_CLOSE}, {LINK_PAGEPREV}, {LINK_RIGHTWINDOWS}});
    // Left and right both lead to the next-page button, so the cursor moves back and forth between
    // the two in either direction.
    links.push_back({LINK_PAGEPREV, rowsUp, {LINK_CLOSE}, {LINK_PAGENEXT}, {LINK_PAGENEXT}});
    // Down goes to the first row, or to the previous-page button when that row is hidden.
    links.push_back({LINK_CLOSE, {LINK_PAGEPREV}, {0, LINK_PAGEPREV}, {}, {LINK_PAGENEXT}});
    joypad_ApplyLinks(links);
}

cGUIButton* cWindow_Skills::frame_LinkButton(int idIn) {
    // Link ids of rows are their indexes in mSkillsData; other ids give null.
    if (idIn < 0 || idIn >= static_cast<int>(mSkillsData.size())) return nullptr;
    // A hidden row's button is no valid link; the joypad passes over it to the next candidate.
    return mSkillsData[static_cast<size_t>(idIn)].mButton_Main;
}

cGUIButton* cWindow_Skills::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    // The link is set only by sync, so before the first fill, or when row 0 has nothing to show,
    // the joypad starts on the next-page button.
    if (!mSkillsData.empty() && mSkillsData[0].mLinkedSkillData) return mSkillsData[0].mButton_Main;
    return mPageSystem->mButton_PageNext;
}
