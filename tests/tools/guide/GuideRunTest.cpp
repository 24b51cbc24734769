// The real game, headless and in process, as a development run: on the town's gate road the main player
// presses F8, the guide is written from every map of the pack, and the player walks on where he stood.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "content/DBPOIBH.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "platform/TempFolder.h"
#include "saves/cGameSaveManager.h"
#include "story/DBPOI.h"
#include "support/GameRun.h"
#include "support/LogCapture.h"
#include "support/ResetAll.h"
#include "tools/guide/cGuideMaker.h"
#include "world/DBMap.h"
#include "world/cMapManager.h"

namespace {
int64_t raw(int inGameFrame) {
    return inGameFrame + testsupport::NEW_GAME_SHIFT;
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct DevelopmentRun {
    explicit DevelopmentRun(const std::string& exportDir) {
        cUtil::setDevelopmentRun(true);
        cGuideMaker::setExportPath(exportDir);
    }
    ~DevelopmentRun() {
        cUtil::setDevelopmentRun(false);
        cGuideMaker::resetAllForTest();
    }
};
} // namespace

TEST(GuideRun, F8WritesTheGuideAndPlayGoesOnWhereThePlayerStood) {
    constexpr int PRESS = 200, WALK = 240, END = 330;
    const std::string script = testsupport::newGame_ThenInGame(
        std::to_string(PRESS) + " key down F8\n" + std::to_string(PRESS + 2) + " key up F8\n" + std::to_string(WALK) +
        " key down Right\n" + std::to_string(END - 10) + " key up Right\n");
    TempFolder data;
    TempFolder out;
    DevelopmentRun dev(out.path);
    testsupport::LogCapture log;
    struct {
        cMapPosition before, after, end;
        int mapAfter = -1;
        size_t logBefore = 0, logAfter = 0;
        int claimedMaps = 0;
        std::set<std::string> fastTravelPages;
        std::string townPage;
        bool saved = false;
    } seen;
    const testsupport::GameRun game{data.path, script, static_cast<int>(raw(END) + 2), "", -1, 200.5f, 174.5f};
    testsupport::runGame(game, [&](int64_t frame) {
        cPlayer* p = cPlayer::getMainPlayer();
        cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
        if (!e || !e->mMapPosition) return;
        // The hook runs after the input of its frame: the frame before the press and the press's own frame.
        if (frame == raw(PRESS) - 1) {
            seen.before = *e->mMapPosition;
            seen.logBefore = log.lines.size();
            for (int m = 1; m < DBMap::mTotal; m++)
                seen.claimedMaps += DBPOI::getRegionFromMapIndex_ForGuideMaker(m) != nullptr;
            for (int i = 0; i < DBPOI::mTotal; i++)
                if (cPOIData* poi = DBPOI::getSafe(i); poi && poi->mType == DBPOI::BASETYPE_FASTTRAVEL)
                    seen.fastTravelPages.insert(cGuideMaker::pageName_Location(poi) + ".html");
            seen.townPage = cGuideMaker::pageName_Location(DBPOIBH::rSettlement_Ashwick) + ".html";
        }
        if (frame == raw(PRESS)) {
            seen.after = *e->mMapPosition;
            seen.mapAfter = cMapManager::mCurrentMapIndex;
            seen.logAfter = log.lines.size();
        }
        if (frame == raw(END)) {
            seen.end = *e->mMapPosition;
            seen.saved = cGameSaveManager::saveCurrentGame_Immediately();
        }
    });

    // The guide's pages.
    const std::filesystem::path dir(out.path);
    for (const char* page :
         {"_VellmoorIII_Guide.html", "locactions_All.html", "subPages/_locationList.html", "subPages/_enemyList.html",
          "subPages/_itemList.html", "subPages/_characterList.html", "subPages/_cardList.html"})
        EXPECT_EQ(readFile(dir / page).rfind("\xEF\xBB\xBF<html>", 0), 0u) << page;
    EXPECT_TRUE(std::filesystem::exists(dir / seen.townPage)) << seen.townPage;
    // Every place page the location list links is there, but for fast-travel points, which are listed without one.
    const std::string list = readFile(dir / "subPages" / "_locationList.html");
    const std::regex link("href=\"\\.\\./(subPages/location_[^\"]+)\"");
    int linked = 0;
    for (auto it = std::sregex_iterator(list.begin(), list.end(), link); it != std::sregex_iterator(); ++it, ++linked)
        EXPECT_EQ(std::filesystem::exists(dir / (*it)[1].str()), !seen.fastTravelPages.count((*it)[1].str()))
            << (*it)[1].str();
    EXPECT_GT(linked, 0);

    // With the pack's guide pictures copied beside the pages, every picture a page shows is there.
    std::filesystem::copy(std::filesystem::path(LORWYCK_RESOURCES_DIR) / "Guide" / "images", dir / "images",
                          std::filesystem::copy_options::recursive);
    const std::regex picture("src=\"([^\"]+)\"");
    std::set<std::string> missing;
    size_t pictures = 0;
    for (auto& f : std::filesystem::recursive_directory_iterator(dir)) {
        if (f.path().extension() != ".html") continue;
        const std::string text = readFile(f.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), picture); it != std::sregex_iterator(); ++it) {
            pictures++;
            const std::filesystem::path target = (f.path().parent_path() / (*it)[1].str()).lexically_normal();
            if (!std::filesystem::exists(target)) missing.insert(target.lexically_relative(dir).string());
        }
    }
    EXPECT_GT(pictures, 0u);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << *missing.begin();

    // The press's frame: every claimed map and the world map loaded once, then the player's own map again; no
    // failure of any kind.
    ASSERT_GT(seen.logAfter, seen.logBefore);
    size_t loads = 0, errors = 0;
    std::set<std::string> regionLines;
    for (size_t i = seen.logBefore; i < seen.logAfter; i++) {
        const std::string& l = log.lines[i].second;
        loads += l.find("MAP LOADED!") != std::string::npos;
        errors += l.find("ERROR") != std::string::npos || l.find("COULD NOT OPEN") != std::string::npos ||
                  l.find("MAP LOAD REFUSED") != std::string::npos;
    }
    EXPECT_EQ(loads, static_cast<size_t>(1 + seen.claimedMaps + 1));
    EXPECT_EQ(errors, 0u);

    // Play goes on on the map he stood on, from where he stood, and he walks.
    EXPECT_EQ(seen.mapAfter, seen.before.mMapIndex);
    EXPECT_EQ(seen.after.mMapIndex, seen.before.mMapIndex);
    EXPECT_FLOAT_EQ(seen.after.mX, seen.before.mX);
    EXPECT_FLOAT_EQ(seen.after.mY, seen.before.mY);
    EXPECT_EQ(seen.end.mMapIndex, seen.before.mMapIndex);
    EXPECT_GT(seen.end.mX, seen.after.mX + 1.0f);

    // The save made after the guide loads back to the same place, as after quitting: the menu loads the slot.
    ASSERT_TRUE(seen.saved);
    testsupport::resetAll();
    testsupport::GameRun again{data.path, "", testsupport::NEW_GAME_FIRST_GAME_FRAME + 40, "", -1};
    again.keepNewGameStart = true;
    cMapPosition loaded;
    int loadedMap = -1;
    bool reached = false;
    testsupport::runGame(again, [&](int64_t) {
        cPlayer* p = cPlayer::getMainPlayer();
        cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
        if (reached || !e || !e->mMapPosition) return;
        reached = true;
        loaded = *e->mMapPosition;
        loadedMap = cMapManager::mCurrentMapIndex;
    });
    ASSERT_TRUE(reached);
    EXPECT_EQ(loadedMap, seen.end.mMapIndex);
    EXPECT_EQ(loaded.mMapIndex, seen.end.mMapIndex);
    EXPECT_NEAR(loaded.mX, seen.end.mX, 0.05f);
    EXPECT_NEAR(loaded.mY, seen.end.mY, 0.05f);
}

TEST(GuideRun, F8DoesNothingOutsideADevelopmentRun) {
    constexpr int PRESS = 200, END = 220;
    const std::string script = testsupport::newGame_ThenInGame(std::to_string(PRESS) + " key down F8\n" +
                                                               std::to_string(PRESS + 2) + " key up F8\n");
    TempFolder data;
    TempFolder out;
    cGuideMaker::setExportPath(out.path);
    testsupport::LogCapture log;
    const testsupport::GameRun game{data.path, script, static_cast<int>(raw(END)), "", -1, 200.5f, 174.5f};
    bool inGame = false;
    testsupport::runGame(game, [&](int64_t) { inGame = true; });
    cGuideMaker::resetAllForTest();
    EXPECT_TRUE(inGame);
    EXPECT_FALSE(cUtil::isEditor());
    EXPECT_TRUE(std::filesystem::is_empty(out.path));
    EXPECT_EQ(log.countHolding("Writing map, resolved Region="), 0u);
}
