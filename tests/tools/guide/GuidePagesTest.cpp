// The guide's pages from the records of a collection pass over a small world.
#include "GuideFixture.h"

#include <cstdlib>

namespace {
// Everything between two texts of a page (the first occurrence), for looking at one block.
std::string between(const std::string& s, const std::string& from, const std::string& to) {
    // The result includes the first text but not the second. It is empty if the first is missing,
    // and runs to the end of the page if only the second is.
    const size_t a = s.find(from);
    if (a == std::string::npos) return {};
    const size_t b = s.find(to, a + from.size());
    return s.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

const char* const ENEMY_BLOCK_HEAD = "<h4>Enemies</h4>\n";
} // namespace

// Tests that need a full guide call smallWorld() first; the others build just the rows they check,
// since each starts from empty tables.
class GuidePagesTest : public GuideTest {
protected:
    // Three places, four bodies, five items, two maps with creatures (and a third map no place claims).
    void smallWorld() {
        // These become maps 0, 1 and 2 in this order, and the areas and map files below refer to
        // them by those numbers.
        map(DBMap::BASETYPE_OVERWORLD);
        map(DBMap::BASETYPE_DUNGEON);
        map(DBMap::BASETYPE_DUNGEON);
        rat = body("Rat", 3, true);
        wolf = body("Wolf", 4, true);
        // The boar is the one body outside the journal and without a sprite, yet it still counts
        // among Ashwick's enemies.
        boar = body("Boar", 8, false, false);
        ghost = body("Ghost", 0, true);
        town = place("Ashwick", DBPOI::BASETYPE_SETTLEMENT);
        // The area covers 20 by 20 tiles from the corner of map 0, which takes in the creatures at
        // (2,2), (3,3) and (4,4).
        town->discovery_AddXYWHArea(0, 0, 0, 20, 20, false);
        mine = place("Old Mine", DBPOI::BASETYPE_DUNGEON);
        mine->mDungeonLevel = 3;
        // The mine claims the whole of map 1 by index, with no area given.
        mine->discovery_AddExtraMapIndexes({1});
        post = place("Gull's Rest", DBPOI::BASETYPE_FASTTRAVEL);
        post->discovery_AddXYWHArea(0, 30, 0, 5, 5, false);
        // The second rat, at (36,36), lies outside Ashwick's area and the fast-travel point's, so
        // Ashwick counts three creatures although the map holds four.
        mapFile(0, 40, {{rat, 2, 2}, {wolf, 3, 3}, {boar, 4, 4}, {rat, 36, 36}});
        mapFile(1, 20, {{ghost, 1, 1}, {ghost, 2, 1}});
        tail = item("Rat Tail");
        ore = item("Iron Ore");
        pike = item("Pike");
        bread = item("Bread");
        // Nothing drops, sells, holds or makes this item, so it stands for the case without a
        // source.
        secret = item("Secret");
        drops(rat, tail);
        smelted(ore);
        fishingArea({pike});
        chest({tail, bread});
        shop({bread});
        recipe(bread);
        // Only the shiny owl is handed to a character; the toad stays without a holder and so
        // appears as missing on the card page.
        cCardData* owlShiny = cardKind("Owl", 2);
        cardKind("Toad", 5);
        character("Flein", 0, town, {owlShiny});
        // The characters cover a plain one with a home, a mount, a boss living in the mine and one
        // with no home at all.
        character("Camel", DBCharacter::BASETYPE_MOUNT, nullptr);
        character("Drake", DBCharacter::BASETYPE_BOSS, mine);
        character("Hermit", 0, nullptr);
    }

    cEntityData *rat = nullptr, *wolf = nullptr, *boar = nullptr, *ghost = nullptr;
    cPOIData *town = nullptr, *mine = nullptr, *post = nullptr;
    cItemData *tail = nullptr, *ore = nullptr, *pike = nullptr, *bread = nullptr, *secret = nullptr;
};

// Every page of the small world, byte for byte, against the reviewed copies in tests/data/guide. With
// LORWYCK_WRITE_GUIDE_GOLDEN set the run writes them there instead (review the difference before committing).
TEST_F(GuidePagesTest, TheSmallWorldsGuideIsTheReviewedOne) {
    smallWorld();
    // The capture has to exist before the guide runs, as the log checks at the end look at the
    // lines of that run.
    testsupport::LogCapture log;
    cGuideMaker::request_All();
    const std::filesystem::path golden = std::filesystem::path(LORWYCK_TEST_DATA) / "guide";
    // The list serves three times: for the copying, for the comparison and for the count of files,
    // so a new page belongs here as well.
    const char* const pages[] = {"_VellmoorIII_Guide.html",         "locactions_All.html",
                                 "subPages/_locationList.html",     "subPages/location_ashwick.html",
                                 "subPages/location_old_mine.html", "subPages/_enemyList.html",
                                 "subPages/_itemList.html",         "subPages/_characterList.html",
                                 "subPages/_cardList.html"};
    // In this mode the comparison below still runs, but against the copies just made, so passing
    // says nothing about a change in the pages.
    if (std::getenv("LORWYCK_WRITE_GUIDE_GOLDEN")) {
        for (const char* p : pages) {
            std::filesystem::create_directories((golden / p).parent_path());
            std::filesystem::copy_file(exportDir() / p, golden / p, std::filesystem::copy_options::overwrite_existing);
        }
    }
    for (const char* p : pages) {
        std::ifstream in(golden / p, std::ios::binary);
        std::stringstream want;
        want << in.rdbuf();
        // An unreadable reviewed copy gives an empty string, which would equal an unwritten page;
        // this stops the test before the two can match.
        ASSERT_FALSE(want.str().empty()) << p;
        EXPECT_EQ(page(p), want.str()) << p;
    }
    // A fast-travel point gets no page of its own; nothing but the pages above is written.
    EXPECT_FALSE(std::filesystem::exists(exportDir() / "subPages" / "location_gulls_rest.html"));
    // Directories are passed over, so only the nine pages count and a stray file of any kind fails
    // the check.
    size_t files = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(exportDir()))
        if (e.is_regular_file()) files++;
    EXPECT_EQ(files, std::size(pages));
    EXPECT_FALSE(std::filesystem::exists(exportDir() / "images"));
    EXPECT_EQ(log.countHolding("ERROR"), 0u);
    // Map 2 has a row but no file on disk. It is skipped for lack of a place, and the run logs no
    // ERROR over it.
    EXPECT_TRUE(log.contains("No associated region with map#2! Skipping this map..."));
}

// The same block is written to the master page and to the place's own page, so one expected text
// covers both.
TEST_F(GuidePagesTest, EnemyBlocksShowTheLevelRangeOnBothPages) {
    smallWorld();
    // The mine's ghosts are level 0: its levels show as "-"; Ashwick has levels 3, 4 and 8.
    cGuideMaker::request_All();
    const std::string master = page("locactions_All.html");
    const std::string ashwick = between(page("subPages/location_ashwick.html"), ENEMY_BLOCK_HEAD, "</table>");
    // between() takes the first block on the master page, which is Ashwick's because it is the
    // first place created.
    EXPECT_EQ(between(master, ENEMY_BLOCK_HEAD, "</table>"), ashwick);
    // Levels 3, 4 and 8 add up to 15, and 15 / 3 = 5 leaves no remainder, so the way an average is
    // rounded is not settled here. The text stops before the closing table tag because between()
    // leaves the end text out.
    const std::string want = "<h4>Enemies</h4>\n<table style=\"width:300px\"><tr>\n"
                             "<td align=\"center\" valign=\"middle\" width=70%>Total Enemies:</td>\n"
                             "<td align=\"center\" valign=\"middle\">3</td>\n</tr><tr>\n"
                             "<td align=\"center\" valign=\"middle\" width=50%>Min Level:</td>\n"
                             "<td align=\"center\" valign=\"middle\">3</td>\n</tr><tr>\n"
                             "<td align=\"center\" valign=\"middle\" width=50%>Max Level:</td>\n"
                             "<td align=\"center\" valign=\"middle\">8</td>\n</tr><tr>\n"
                             "<td align=\"center\" valign=\"middle\" width=50%>Average Level:</td>\n"
                             "<td align=\"center\" valign=\"middle\">5</td>\n</tr><tr>\n</tr>";
    EXPECT_EQ(ashwick, want);
    const std::string oldMine = between(page("subPages/location_old_mine.html"), ENEMY_BLOCK_HEAD, "<br>\n");
    EXPECT_NE(oldMine.find("Total Enemies:</td>\n<td align=\"center\" valign=\"middle\">2</td>"), std::string::npos);
    // Two ghosts of level 0 must not produce a cell with 0 in it; their number, 2, is the only
    // figure expected among the cells checked here.
    EXPECT_EQ(oldMine.find("valign=\"middle\">0</td>"), std::string::npos);
    EXPECT_NE(oldMine.find("Average Level:</td>\n<td align=\"center\" valign=\"middle\">-</td>"), std::string::npos);
}

// With no creature there is nothing to average, so all three level cells must hold a dash instead
// of a number.
TEST_F(GuidePagesTest, APlaceWithoutCreaturesShowsDashesAndAnEmptyTable) {
    map(DBMap::BASETYPE_OVERWORLD);
    // The map file is valid and merely holds no creatures, so this is not the case of a map that
    // fails to load.
    mapFile(0, 10, {});
    place("Quiet Glade", DBPOI::BASETYPE_MYLOCATION)->discovery_AddXYWHArea(0, 0, 0, 5, 5, false);
    cGuideMaker::request_All();
    const std::string block = between(page("subPages/location_quiet_glade.html"), ENEMY_BLOCK_HEAD, "<a href");
    for (const char* label : {"Min Level:", "Max Level:", "Average Level:"})
        EXPECT_NE(block.find(std::string(label) + "</td>\n<td align=\"center\" valign=\"middle\">-</td>"),
                  std::string::npos)
            << label;
    // The last heading cell is followed at once by the end of the table, which shows that no
    // creature row was written.
    EXPECT_NE(block.find("<th>合计:</th>\n</tr></table>"), std::string::npos);
}

// The two kinds are opposites: a spawn point has a page and no entry in the list, a fast-travel
// point has an entry and no page.
TEST_F(GuidePagesTest, SpawnPointsGetAPageButNoListEntry) {
    map(DBMap::BASETYPE_OVERWORLD);
    mapFile(0, 10, {});
    cPOIData* spawn = place("Bone Pit", DBPOI::BASETYPE_MYLOCATION);
    spawn->discovery_AddXYWHArea(0, 0, 0, 2, 2, false);
    spawn->mIsSpawnPoint = true;
    place("Ferry", DBPOI::BASETYPE_FASTTRAVEL)->discovery_AddXYWHArea(0, 5, 5, 2, 2, false);
    cGuideMaker::request_All();
    const std::string list = page("subPages/_locationList.html");
    EXPECT_EQ(list.find("Bone Pit"), std::string::npos);
    // Ferry is the second place created but is listed as 0, so the number in the list is not the
    // place's index.
    EXPECT_NE(list.find("0) \n<a href=\"../subPages/location_ferry.html\">Ferry<br></a>"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(exportDir() / "subPages" / "location_bone_pit.html"));
    EXPECT_FALSE(std::filesystem::exists(exportDir() / "subPages" / "location_ferry.html"));
}

// Each kind K0 to K6 gets a different mix of sources, and K2 deliberately gets none.
TEST_F(GuidePagesTest, AnItemsLocationNamesEverySource) {
    cItemData* kinds[7];
    for (int i = 0; i < 7; i++)
        kinds[i] = item("K" + std::to_string(i));
    // The order gives K0 chests 0 and 2 and K6 chest 1, which is where the numbers in the expected
    // texts come from.
    chest({kinds[0]});
    chest({kinds[6]});
    chest({kinds[0]});
    shop({kinds[0]});
    // Eight droppers are enough for the collective wording, while the two of K5 are still named
    // one by one. The exact limit between them is not checked.
    for (int i = 0; i < 8; i++)
        drops(body("Beast" + std::to_string(i), 1, true), kinds[1]);
    for (int i = 0; i < 9; i++)
        shop({kinds[3]});
    // K4 has three sources that are not chests, shops or enemies, to show how their texts are
    // joined: a break between them and none after the last.
    recipe(kinds[4]);
    fishingArea({kinds[4]});
    smelted(kinds[4]);
    drops(body("Lone", 1, true), kinds[5]);
    drops(body("Pair", 1, true), kinds[5]);
    // The question marks are escaped because two of them followed by "<" form a trigraph, which
    // some compilers would turn into a brace.
    const std::pair<int, std::string> cases[] = {
        {0, "Found in chest: #0, #2<br>Found in shop: #0<br>"},
        {1, "Found from many enemies<br>"},
        {2, "<font color=\"red\">?\?\?</font>"},
        {3, "Found in many shops<br>"},
        {4, "Crafted by recipe<br>垂钓<br>挖矿"},
        {5, "Found from enemy: Lone, Pair<br>"},
        {6, "Found in chest: #1<br>"},
    };
    // The location text is built from the item's collected entry, so the collection has to come
    // first.
    cGuideMaker::request_CollectAll();
    for (const auto& [k, want] : cases)
        EXPECT_EQ(
            cGuideMaker::makePage_ItemList_GetLocationString(cGuideMaker::getItemEntrySafe(kinds[k]->mIndexInDatabase)),
            want)
            << k;
    // The wording drops the names, but the entry still holds the full count of eight.
    EXPECT_EQ(cGuideMaker::getItemEntrySafe(kinds[1]->mIndexInDatabase)->mFoundFromEntityDrop_Total, 8);
}

// The holders are looked up from the characters' decks, so the helper can be called here before
// any guide run.
TEST_F(GuidePagesTest, CardListNamesWhoHoldsEachShinyCard) {
    cCardData* owl = cardKind("Owl", 2);
    cCardData* toad = cardKind("Toad", 5);
    cPOIData* town = place("Ashwick", DBPOI::BASETYPE_SETTLEMENT);
    character("Flein", 0, town, {owl});
    character("Ada", 0, nullptr, {owl});
    std::string missing;
    // Holders come in the order the characters were created, parted by commas, and the home is
    // added only where there is one: Ada has none. A card with a holder leaves the missing list as
    // it was.
    EXPECT_EQ(cGuideMaker::makePage_CardList_GetCharacterCardCanBeObtainedFrom_AsHTMLString(owl, missing),
              "Flein - Ashwick, Ada");
    EXPECT_EQ(cGuideMaker::makePage_CardList_GetCharacterCardCanBeObtainedFrom_AsHTMLString(toad, missing),
              "NO SOURCE FOR SHINY CARD!");
    // The second argument collects names over several calls, which is why it still holds just the
    // toad after both.
    EXPECT_EQ(missing, "Toad<br>");
    cGuideMaker::request_All();
    const std::string cards = page("subPages/_cardList.html");
    // Owl must not stand between the heading and Toad, so the exact text also proves that a held
    // card is left out.
    EXPECT_NE(cards.find("Shiny cards not found in game:<br><br>Toad<br><br>"), std::string::npos);
}

// A card kind takes three rows, so 300 rows must be shown as 100 cards, both here and on the card
// page.
TEST_F(GuidePagesTest, FeaturesCountUniqueCardsAndKeepTheFixedOffsets) {
    for (int i = 0; i < 100; i++)
        cardKind("C" + std::to_string(i), 1);
    // If cardKind() made a different number of rows, the figure of 100 below would lose its
    // meaning, so the test ends here.
    ASSERT_EQ(DBCard::mTotal, 300);
    cGuideMaker::request_All();
    // Apart from the cards no table has rows, which is why the other figures on this page come out
    // negative.
    const std::string features = page("_VellmoorIII_Guide.html");
    EXPECT_NE(
        features.find(" - <b>100</b> unique <a href=\"subPages/_cardList.html\">playing cards</a> to collect.<br>"),
        std::string::npos);
    // Empty tables give the offsets as they are.
    for (const char* line : {" - over <b>-44</b> uniquely drawn", " - over <b> -1</b> different",
                             " - over <b>-7</b> different side-quests", " - over <b>-7</b> crafting recipes",
                             " - over <b>-8</b> spells", " - over <b>-18</b> treasure chests"})
        EXPECT_NE(features.find(line), std::string::npos) << line;
    EXPECT_NE(page("subPages/_cardList.html").find("Total cards in game: 100<br><br><br>"), std::string::npos);
}

// A place's name becomes part of a path, so separators and a leading dot must not survive in it.
TEST_F(GuidePagesTest, PlaceFileNamesNeverLeaveTheFolder) {
    // Letters are lowered, spaces become underscores and the apostrophe is dropped. In the third
    // case only the first dot is replaced: the second stays, and the backslash turns into an
    // underscore. Chinese letters pass through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"Gull's Rest", "gulls_rest"},
        {"Up/Down", "up_down"},
        {"..\\Vault", "_._vault"},
        {"A:B*C?D\"E<F>G|H", "a_b_c_d_e_f_g_h"},
        {".hidden", "_hidden"},
        {"阿什维克 Town", "阿什维克_town"},
        {"", "place_6"},
    };
    // The places pile up in the table during the loop, so the nameless one, seventh in the list,
    // has index 6 and is called "place_6". A case put before it changes that number.
    for (const auto& [name, want] : cases) {
        cPOIData* p = place(name, DBPOI::BASETYPE_MYLOCATION);
        EXPECT_EQ(p->getFileName_ForGuideMaker(), want) << name;
    }
}

TEST_F(GuidePagesTest, BadInputLeavesOneLineAndTheRestOfTheGuide) {
    map(DBMap::BASETYPE_OVERWORLD);
    map(DBMap::BASETYPE_DUNGEON);
    cEntityData* rat = body("Rat", 2, true);
    mapFile(0, 10, {{rat, 1, 1}});
    // A truncated map file.
    { std::ofstream(mDir / "res" / "Map_Files" / "bc1", std::ios::binary) << "\x08\x00"; }
    // The cellar claims the damaged map, so the guide has to try loading it instead of skipping it
    // as unclaimed.
    place("Cellar", DBPOI::BASETYPE_DUNGEON)->discovery_AddExtraMapIndexes({1});
    // A place without a text record.
    cPOIData* nameless = place("", DBPOI::BASETYPE_MYLOCATION);
    // The area covers the rat at (1,1), so the nameless place still has a creature to show.
    nameless->discovery_AddXYWHArea(0, 0, 0, 5, 5, false);
    testsupport::LogCapture log;
    cGuideMaker::request_All();
    // The failed load has a message of its own without the word ERROR, so both this count and the
    // next one can hold at once.
    EXPECT_EQ(log.countHolding("ERROR"), 0u);
    EXPECT_EQ(log.countHolding("MAP LOAD FAILED! Map=1"), 1u);
    const std::string master = page("locactions_All.html");
    // The index stands in for the name in the heading and in the page's file name; the location
    // list leaves such a place out.
    EXPECT_NE(master.find("<h3>region null name, index=1</h3>"), std::string::npos);
    EXPECT_NE(page("subPages/location_place_1.html").find("<h3>region null name, index=1</h3>"), std::string::npos);
    EXPECT_EQ(page("subPages/_locationList.html").find("place_1"), std::string::npos);
    // Map 0 was still counted after the failure of map 1.
    EXPECT_NE(page("subPages/_enemyList.html").find("<td align=\"center\" valign=\"middle\">1</td>"),
              std::string::npos);

    // An export folder that cannot be made: one line, and the game's own state is untouched.
    std::ofstream(mDir / "blocked") << "a file";
    // "blocked" is a plain file, so no folder can be created beneath it.
    cGuideMaker::setExportPath((mDir / "blocked" / "guide").string());
    testsupport::LogCapture blocked;
    cGuideMaker::request_All();
    EXPECT_EQ(blocked.countHolding("ERROR: Could NOT create the guide's export folder!"), 1u);
    // The run stops at the folder and does not go on to report each page it cannot open.
    EXPECT_EQ(blocked.countHolding("ERROR: Could NOT open file!"), 0u);
    // The rat's count from the first run is still 1, neither cleared nor doubled by the failed
    // one.
    EXPECT_EQ(rat->mExtension_GuideMaker.mTotalInGame, 1);
}

// The order of the places matters: Ashwick comes before the mine, so its failure is what keeps the
// mine's page from being written.
TEST_F(GuidePagesTest, APageThatCannotBeOpenedEndsTheLocationPagesOnly) {
    smallWorld();
    // Something in the way of Ashwick's page: neither it nor the mine's page after it is written, the lists are.
    std::filesystem::create_directories(exportDir() / "subPages" / "location_ashwick.html");
    testsupport::LogCapture log;
    cGuideMaker::request_All();
    // A folder bearing the page's name cannot be opened as a file for writing, and the message
    // must give the full path.
    EXPECT_EQ(log.countHolding("ERROR: Could NOT open file! Path=" +
                               (exportDir() / "subPages" / "location_ashwick.html").string()),
              1u);
    // Together with the count above, this shows that the mine's page was not even tried, as a
    // second failure would add a line.
    EXPECT_EQ(log.countHolding("ERROR"), 1u);
    EXPECT_FALSE(std::filesystem::exists(exportDir() / "subPages" / "location_old_mine.html"));
    for (const char* p : {"subPages/_enemyList.html", "subPages/_itemList.html", "subPages/_characterList.html",
                          "subPages/_cardList.html"})
        EXPECT_FALSE(page(p).empty()) << p;
}
