// The real game, headless, with a pad: the menu button opens the hub beside the inventory, the cursor steps onto
// the hub's rows, the shoulder keys turn its pages, and a row opens its window in place of the hub. Each run leaves
// a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "menus/cWindow_CreatureParty.h"
#include "menus/cWindow_Equipment.h"
#include "menus/cWindow_Journal.h"
#include "menus/cWindow_PlayerMenu.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Texture32.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "text/cLanguage.h"
#include "ui/cGUIButton.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cGUIPageSystem.h"

namespace {

int64_t raw(int inGameFrame) {
    return inGameFrame + testsupport::MENU_ROAD_SHIFT;
}

std::string padPress(int frame, const char* button) {
    const std::string p = " pad 0 button ";
    return std::to_string(frame) + p + "down " + button + "\n" + std::to_string(frame + 2) + p + "up " + button + "\n";
}

// The pad confirms in the main player's column of the assignment window, then opens the seat's menus.
std::string joinAndOpen() {
    return "200 pad 0 connect PadA\n" + padPress(210, "start") + padPress(220, "dpleft") + padPress(235, "start") +
           padPress(300, "b");
}

cPlayerWindowCollection* mainSet() {
    cPlayer* seat = cPlayer::getMainPlayer();
    return seat ? seat->mPlayerWindow : nullptr;
}

cGUIButton* cursor() {
    cPlayer* seat = cPlayer::getMainPlayer();
    return seat && seat->mInputManager_Mem ? seat->mInputManager_Mem->mJoypadWrapper->mGUINav_CurrentButton : nullptr;
}

struct HubSeen {
    bool open = false;
    int page = -1;
    std::vector<std::string> rows;
    int cursorRow = -1;
};

HubSeen hubSeen() {
    HubSeen s;
    cPlayerWindowCollection* set = mainSet();
    cWindow_PlayerMenu* hub = set ? set->mWindow_PlayerMenu : nullptr;
    if (!hub) return s;
    s.open = hub->mIsActive;
    s.page = hub->mPageSystem->getCurrentPage();
    for (int i = 0; i < hub->mPlayerMenuButtons_TotalVisible; i++) {
        s.rows.push_back(hub->mPlayerMenuButtons[size_t(i)].mText->text());
        if (hub->mPlayerMenuButtons[size_t(i)].mButton == cursor()) s.cursorRow = i;
    }
    return s;
}

// Left from the inventory onto the hub's first row, the right shoulder to the companion page (no companion yet:
// no rows, so the cursor falls to the next-page button) and on to the journals, up the rows to the goals and
// submit: the goals journal opens beside the inventory and the hub closes.
TEST(PlayerMenuRun, ThePadWalksTheHubsPagesAndOpensTheGoals) {
    constexpr int LEFT = 330, TURN1 = 345, TURN2 = 360, UP = 380, SUBMIT = 450, SHOT = 490;
    std::string steps =
        joinAndOpen() + padPress(LEFT, "dpleft") + padPress(TURN1, "rightshoulder") + padPress(TURN2, "rightshoulder");
    // From the next-page button up: the last row, then one row a press.
    for (int i = 0; i < 4; i++)
        steps += padPress(UP + 15 * i, "dpup");
    const std::string script = testsupport::menuRoad_ThenInGame(steps + padPress(SUBMIT, "a"));
    TempFolder data;
    const std::string shot = testsupport::runShotPath("player_menu_goals.png");
    std::filesystem::remove(shot);
    HubSeen onFirstRow, onCompanionPage, afterTurns, onGoals, afterSubmit;
    bool goalsOpen = false, inventoryOpen = false;
    const testsupport::GameRun game{
        data.path, script, static_cast<int>(raw(SHOT) + 2), shot, static_cast<int>(raw(SHOT)), 200.5f,
        174.5f,    false,  testsupport::GameStart::MenuRoad};
    testsupport::runGame(game, [&](int64_t frame) {
        if (frame == raw(TURN1) - 2) onFirstRow = hubSeen();
        if (frame == raw(TURN2) - 2) onCompanionPage = hubSeen();
        if (frame == raw(UP) - 2) afterTurns = hubSeen();
        if (frame == raw(SUBMIT) - 2) onGoals = hubSeen();
        if (frame != raw(SHOT)) return;
        afterSubmit = hubSeen();
        cPlayerWindowCollection* set = mainSet();
        auto* journal = set ? dynamic_cast<cWindow_Journal*>(set->mWindow_Journal) : nullptr;
        goalsOpen = journal && journal->mIsActive && journal->mContext == cWindow_Journal::CONTEXT_ACHIEVEMENTS;
        inventoryOpen = set && set->isInventoryOpen();
    });
    ASSERT_TRUE(onFirstRow.open);
    EXPECT_EQ(onFirstRow.page, cWindow_PlayerMenu::PAGE_PLAYER);
    EXPECT_EQ(onFirstRow.cursorRow, 0) << "left from the inventory lands on the hub's first row";
    EXPECT_EQ(onCompanionPage.page, cWindow_PlayerMenu::PAGE_COMPANION);
    EXPECT_TRUE(onCompanionPage.rows.empty()) << "no companion has joined yet";
    EXPECT_EQ(afterTurns.page, cWindow_PlayerMenu::PAGE_JOURNALS);
    ASSERT_EQ(afterTurns.rows.size(), 5u);
    EXPECT_EQ(afterTurns.rows[0], cLanguage::PLAYERMENU_TITLES_QUEST_LOG);
    EXPECT_EQ(afterTurns.rows[1].rfind(cLanguage::PLAYERMENU_TITLES_ACHIEVEMENTS + " - ", 0), 0u) << afterTurns.rows[1];
    EXPECT_EQ(onGoals.cursorRow, 1);
    EXPECT_TRUE(goalsOpen) << "the goals row opens the journal on the goals";
    EXPECT_FALSE(afterSubmit.open) << "the journal takes the hub's place";
    EXPECT_TRUE(inventoryOpen);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace

namespace {

// The hub as it opens: the first page's five rows beside the inventory, the cursor on the first row once it
// steps left, and the second row submitted opens the equipment window in the hub's place.
TEST(PlayerMenuRun, TheHubOpensOnItsFirstPageAndARowOpensItsWindow) {
    constexpr int LEFT = 330, DOWN = 345, SHOT = 360, SUBMIT = 370, END = 400;
    const std::string script = testsupport::menuRoad_ThenInGame(joinAndOpen() + padPress(LEFT, "dpleft") +
                                                                padPress(DOWN, "dpdown") + padPress(SUBMIT, "a"));
    TempFolder data;
    const std::string shot = testsupport::runShotPath("player_menu_hub.png");
    const std::string equipmentShot = testsupport::runShotPath("player_menu_equipment.png");
    std::filesystem::remove(shot);
    std::filesystem::remove(equipmentShot);
    HubSeen atShot, atEnd;
    bool equipmentOpen = false;
    const testsupport::GameRun game{
        data.path, script, static_cast<int>(raw(END) + 2),  shot, static_cast<int>(raw(SHOT)), 200.5f,
        174.5f,    false,  testsupport::GameStart::MenuRoad};
    testsupport::runGame(game, [&](int64_t frame) {
        if (frame == raw(SHOT)) atShot = hubSeen();
        if (frame != raw(END)) return;
        atEnd = hubSeen();
        cPlayerWindowCollection* set = mainSet();
        equipmentOpen = set && set->mWindow_Equipment && set->mWindow_Equipment->mIsActive;
        // The new hero's empty slots with their names and the captioned stat column, for a person to look at.
        if (equipmentOpen) pf::Renderer::saveScreenshot(equipmentShot);
    });
    ASSERT_TRUE(atShot.open);
    EXPECT_EQ(atShot.page, cWindow_PlayerMenu::PAGE_PLAYER);
    EXPECT_EQ(atShot.rows,
              (std::vector<std::string>{cLanguage::PLAYERMENU_TITLES_ATTRIBUTES, cLanguage::PLAYERMENU_TITLES_EQUIPMENT,
                                        cLanguage::PLAYERMENU_TITLES_SKILLS, cLanguage::PLAYERMENU_TITLES_ABILITIES,
                                        cLanguage::PLAYERMENU_TITLES_REWARDS}));
    EXPECT_EQ(atShot.cursorRow, 1);
    EXPECT_TRUE(equipmentOpen);
    EXPECT_TRUE(std::filesystem::exists(equipmentShot));
    EXPECT_FALSE(atEnd.open);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace

namespace {

// The journals page as the player reads it: the quest log, then each journal with its completion.
TEST(PlayerMenuRun, TheJournalsPageShowsEachJournalsCompletion) {
    constexpr int LEFT = 330, TURN = 345, SHOT = 380;
    const std::string script =
        testsupport::menuRoad_ThenInGame(joinAndOpen() + padPress(LEFT, "dpleft") + padPress(TURN, "leftshoulder") +
                                         padPress(TURN + 15, "leftshoulder"));
    TempFolder data;
    const std::string shot = testsupport::runShotPath("player_menu_journals.png");
    std::filesystem::remove(shot);
    HubSeen seen;
    const testsupport::GameRun game{
        data.path, script, static_cast<int>(raw(SHOT) + 2), shot, static_cast<int>(raw(SHOT)), 200.5f,
        174.5f,    false,  testsupport::GameStart::MenuRoad};
    testsupport::runGame(game, [&](int64_t frame) {
        if (frame == raw(SHOT)) seen = hubSeen();
    });
    // Back from the first page wraps to the last, then the journals.
    EXPECT_EQ(seen.page, cWindow_PlayerMenu::PAGE_JOURNALS);
    ASSERT_EQ(seen.rows.size(), 5u);
    const std::string journals[] = {cLanguage::PLAYERMENU_TITLES_ACHIEVEMENTS, cLanguage::JOURNAL_TITLE_ENTITY_HUNTING,
                                    cLanguage::JOURNAL_TITLE_ITEMCOLLECTING, cLanguage::JOURNAL_TITLE_FISHING};
    for (size_t i = 0; i < 4; i++) {
        const std::string& row = seen.rows[i + 1];
        EXPECT_EQ(row.rfind(journals[i] + " - ", 0), 0u) << row;
        EXPECT_NE(row.find('%'), std::string::npos) << row;
    }
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace

namespace {

std::shared_ptr<pf::Texture32> loadPng(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return pf::Texture32::fromPng(png);
}

pf::Color32 pixelAt(const pf::Texture32& picture, pf::Vec2 topLeftIn) {
    return picture.getPixel(static_cast<int>(topLeftIn.x), picture.height() - 1 - static_cast<int>(topLeftIn.y));
}

// A new game has no creatures: the hub's last page opens the party window on its empty first page, whose list
// panel is drawn in its own colours, not as a flat white sheet. The equipment window, opened from the first page,
// names its empty slots and captions its values.
TEST(PlayerMenuRun, TheLastPageOpensTheEmptyCreaturePartyOnItsOwnPanel) {
    constexpr int LEFT = 330, TURN = 345, SUBMIT = 360, SHOT = 400;
    const std::string script = testsupport::menuRoad_ThenInGame(joinAndOpen() + padPress(LEFT, "dpleft") +
                                                                padPress(TURN, "leftshoulder") + padPress(SUBMIT, "a"));
    TempFolder data;
    const std::string shot = testsupport::runShotPath("player_menu_creature_party_empty.png");
    std::filesystem::remove(shot);
    HubSeen seen;
    bool partyOpen = false;
    int rowsShown = -1;
    pf::Rectf panel{};
    std::string moveAllLabel;
    const testsupport::GameRun game{
        data.path, script, static_cast<int>(raw(SHOT) + 2), shot, static_cast<int>(raw(SHOT)), 200.5f,
        174.5f,    false,  testsupport::GameStart::MenuRoad};
    testsupport::runGame(game, [&](int64_t frame) {
        if (frame == raw(SUBMIT - 2)) seen = hubSeen();
        if (frame != raw(SHOT)) return;
        cPlayerWindowCollection* set = mainSet();
        cWindow_CreatureParty* party = set ? set->mWindow_CreatureParty : nullptr;
        if (!party) return;
        partyOpen = party->mIsActive && party->object()->activeInHierarchy();
        rowsShown = 0;
        for (const auto& row : party->mCreaturePartyData)
            rowsShown += row.mMainGameObject && row.mMainGameObject->activeInHierarchy();
        if (party->mImage_SubBackground)
            panel = party->mImage_SubBackground->object()->getComponent<pf::RectTransform>()->screenRect();
        if (party->mButton_MoveAll && party->mButton_MoveAll->isActive())
            if (const pf::Object* t = party->mButton_MoveAll->mGameObject->findChild("text"))
                moveAllLabel = t->getComponent<pf::Label>()->text();
    });
    EXPECT_EQ(seen.page, cWindow_PlayerMenu::PAGE_OTHER);
    ASSERT_FALSE(seen.rows.empty());
    EXPECT_EQ(seen.rows[0], cLanguage::PLAYERMENU_TITLES_CREATURE_PARTY);
    ASSERT_TRUE(partyOpen);
    EXPECT_EQ(rowsShown, 0) << "an empty party lists no rows";
    EXPECT_EQ(moveAllLabel, cLanguage::GUI_CREATURES_MOVETOSTORAGE) << "the move-all button says what it does";
    ASSERT_GT(panel.w, 0);
    auto picture = loadPng(shot);
    ASSERT_TRUE(picture);
    // The list's panel, where the rows would stand: its own dark colour, not white.
    for (const float share : {0.5f, 0.3f, 0.7f}) {
        const pf::Color32 p = pixelAt(*picture, {panel.x + panel.w * 0.5f, panel.y + panel.h * share});
        EXPECT_LT(int(p.r) + p.g + p.b, 3 * 160) << share << ": " << int(p.r) << "," << int(p.g) << "," << int(p.b);
    }
}

} // namespace
