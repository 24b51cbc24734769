/*
 * Turns the collected records and the game's tables into the guide's linked HTML pages. Each page
 * maker opens its page, writes header, content and footer, and closes it, and it gives up without
 * writing anything if the page cannot be opened. The open page is shared static state, so only one
 * can be in progress, and the helpers that write append to whichever page is open. Functions that
 * return a string write nothing themselves; their text goes into a table cell or a sentence. The
 * collection pass has to run first, or the counts and item sources are empty or stale.
 */
#include "tools/guide/cGuideMaker.h"

#include <fmt/format.h>

#include "combat/DBAbility.h"
#include "combat/cElementData.h"
#include "core/cUtil.h"
#include "entities/DBCharacter.h"
#include "entities/DBEntity.h"
#include "entities/cCharacterData.h"
#include "entities/cEntityData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "items/crafting/DBRecipe.h"
#include "items/trade/DBTreasure.h"
#include "items/trade/cShopData.h"
#include "items/trade/cTreasureData.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "story/DBPOI.h"
#include "story/DBQuest.h"
#include "text/cLanguageContainer.h"

namespace {
// Gives names such as "subPages/_itemList", without an extension. The same name serves for opening
// a page and for linking to it, which keeps both in step.
std::string subPage(std::string_view name) {
    return std::string(cGuideMaker::PATHNAME_SUBPAGES) + "/" + std::string(name);
}

// Returns the link instead of writing it, so it can stand in the middle of a sentence.
std::string pageLink(std::string_view pageName, const std::string& description) {
    return cGuideMaker::html_AddLink_GetText(cGuideMaker::getPath_HtmlPage(std::string(pageName)), description);
}

// A place's heading name, or the stand-in that tells a row without a text record apart.
std::string placeName(const cGuideMaker_RegionEntry& r, size_t recordIndex) {
    // A record is made only for a filled row, so the place itself needs no test. The fallback
    // reads, for example, "region null name, index=12".
    if (!r.mRegion->mLanguage) return "region null name, index=" + std::to_string(recordIndex);
    return r.mRegion->getName();
}

// Stats of 3, 5 and 2 become "3-5-2"; a missing card becomes a dash so that its table cell is
// still filled.
std::string statsText(const cCardData* c) {
    if (!c) return "-";
    return fmt::format("{}-{}-{}", c->mStat[0], c->mStat[1], c->mStat[2]);
}

// Writes to the open page, and only for settlements. The picture's name comes from the place's
// file name, so renaming a place for the guide means renaming its picture too.
void townPicture(cPOIData* p) {
    if (p->mType == DBPOI::BASETYPE_SETTLEMENT)
        cGuideMaker::html_ImageSimple(cGuideMaker::getPath_ImageTownLayout() + p->getFileName_ForGuideMaker() + ".png");
}
} // namespace

// Used for both the page and the links to it. A null place leaves only the "subPages/location_"
// prefix.
std::string cGuideMaker::pageName_Location(cPOIData* poiIn) {
    return subPage("location_") + (poiIn ? poiIn->getFileName_ForGuideMaker() : std::string());
}

// ---- Features -----------------------------------------------------------------------------------------------

void cGuideMaker::makePage_FeaturesList() {
    // Nest level 0 goes with a name at the export folder's top; names made by subPage are opened
    // with level 1. The two have to agree.
    if (!file_Open(std::string(PAGENAME_FEATURESLIST), 0, true)) return;
    html_AddPageHeader();
    html_AddHeading_Main("Statistics");
    // Each card takes three rows of the table, normal, framed and shiny, so 300 rows are 100
    // unique cards.
    html_Text(" - <b>" + std::to_string(DBCard::mTotal / 3) + "</b> unique " +
                  pageLink(subPage(PAGENAME_CARDLIST), "playing cards") + " to collect.",
              true);
    // The first number follows the collected total less a fixed amount: 1044 journal items print
    // as 1000. The weapon and armour figures are plain text and have to be changed by hand.
    html_Text(" - over <b>" + std::to_string(cGuideMaker_ItemEntry::mTotalItemsInJournal - 44) +
                  "</b> uniquely drawn " + pageLink(subPage(PAGENAME_ITEMLIST), "items") +
                  " to collect, including over 300 weapons, and over 550 armour & accessories!",
              true);
    // This total comes from request_Sub_Entity_Load, so it is right only after a collection pass.
    html_Text(" - over <b> " + std::to_string(cGuideMaker_EntityEntry::mTotalEntityInHuntingJournal - 1) +
                  "</b> different " + pageLink(subPage(PAGENAME_ENEMYLIST), "enemies") + " to capture, train and hunt.",
              true);
    // The dungeon count is fixed text and does not follow the place table.
    html_Text(" - over <b>50</b> hand-crafted " + pageLink(subPage(PAGENAME_LOCATIONLIST), "dungeons") +
                  " to explore and complete, including some very large mega dungeons.",
              true);
    // This and the next three figures are table sizes less a fixed amount, so they move as rows
    // are added: a table of 107 quests prints 100.
    html_Text(" - over <b>" + std::to_string(DBQuest::mTotal - 7) + "</b> different side-quests to enjoy.", true);
    html_Text(" - over <b>" + std::to_string(DBRecipe::mTotal - 7) + "</b> crafting recipes to master.", true);
    html_Text(" - over <b>" + std::to_string(DBAbility::mTotal - 8) + "</b> spells and abilities to unlock.", true);
    html_Text(" - over <b>" + std::to_string(DBTreasure::mTotal - 18) +
                  "</b> treasure chests scattered around the world!",
              true);
    html_AddHeading_Main("Features");
    // Each entry becomes one line of the page. Neighbouring literals without a comma between them
    // are joined, which splits long entries here; a comma left out between two entries would merge
    // them.
    static const char* const FEATURES[] = {
        " - Multi-class system, develop your character using a combination of melee, ranged and magic attacks.",
        " - 2 Player drop-in co-op for the entire main campaign (PC and Console versions only).",
        " - Robust, playable companion (companion has all the same systems as a playable character, and can switch "
        "control to/from on the fly.",
        " - Unique card game \"Fyued\" that can be played against almost every Non-playable character, with card "
        "quests.",
        " - Capturing and raising creatures, having up to 10 creatures with you at the same time for each playable "
        "character.",
        " - Crafting mini-games.",
        " - Fishing mini game and journal to complete, by fishing in different and secret areas.",
        " - Plenty of side-quests.",
        " - Hunting Journal",
        " - Item collecting Journal",
        " - Stealth skill and sneak attack",
        " - Random Mini-bosses that drop rare equipment with enchantments",
        " - Identifying items",
        " - Full orchestral original soundtrack.",
        " - Ride-able camel mount",
        " - Ride-able mine carts",
        " - Book reading - Affected by Intelligence attribute - Fully readable by players",
    };
    for (const char* line : FEATURES)
        html_Text(line, true);
    // Worked out from the tables at this point and not taken from the records, so these figures do
    // not depend on the collection pass.
    int fromMap = 0, fromJournal = 0, needed = 0;
    util_CalcAbilityCoins(fromMap, fromJournal, needed);
    html_AddHeading_Main("Ability Coins");
    html_Text(" - Ability Coins are needed to unlock player Abilities and Spells. These can be found by exploring the "
              "world map, dungeons, and completing some Hunting Journal entries",
              true);
    html_Text(" - " + std::to_string(fromMap) + " Ability Coins available from exploring", true);
    html_Text(" - " + std::to_string(fromJournal) + " Ability Coins available from the Hunting Journal", true);
    // With 120 coins from exploring and 80 from the journal this line shows 200.
    html_Text(" - " + std::to_string(fromMap + fromJournal) + " Ability Coins total", true);
    html_Text(" - " + std::to_string(needed) + " Ability Coins needed to unlock all Abilities and Spells", true);
    html_AddPageFooter();
    file_Close();
}

// ---- Places -------------------------------------------------------------------------------------------------

void cGuideMaker::makePage_POI_MasterList() {
    if (!file_Open(std::string(PAGENAME_MASTERLIST), 0, true)) return;
    html_AddPageHeader();
    // Goes by index because placeName needs the position to tell a place without a text record
    // from the others.
    for (size_t i = 0; i < mPOIDataArray.size(); i++) {
        const cGuideMaker_RegionEntry* r = mPOIDataArray[i].get();
        // Tests the record first, since empty place rows have none. Places that cannot be
        // discovered are left out.
        if (!r || !r->mRegion->mDiscovery_Enabled) continue;
        cPOIData* p = r->mRegion;
        std::string heading = placeName(*r, i);
        // The level is added for dungeon types only, giving for instance "Old Mine - Level: 12".
        // The text record is required so that the fallback name stays as it is.
        if (p->mLanguage && (p->mType == DBPOI::BASETYPE_DUNGEON || p->mType == DBPOI::BASETYPE_DUNGEON_COMPLETEABLE))
            heading += " - Level: " + std::to_string(p->mDungeonLevel);
        html_AddHeading_Main(heading);
        townPicture(p);
        makePage_POI_EntityList(r);
    }
    html_AddPageFooter();
    file_Close();
}

void cGuideMaker::makePage_POI_LocationList() {
    if (!file_Open(subPage(PAGENAME_LOCATIONLIST), 1, true)) return;
    html_AddPageHeader();
    // Counts the listed places from 0. Skipped rows do not raise it, so the number shown is not
    // the place's index.
    int n = 0;
    for (const auto& r : mPOIDataArray) {
        if (!r || !r->mRegion->mDiscovery_Enabled || !r->mRegion->mLanguage || r->mRegion->mIsSpawnPoint) continue;
        file_WriteLine(std::to_string(n) + ") ");
        html_AddLink(getPath_HtmlPage(pageName_Location(r->mRegion)), r->mRegion->getName() + "<br>");
        n++;
    }
    html_AddPageFooter();
    file_Close();
}

// Writes one file per place, so each turn of the loop opens and closes its own page. The page
// closes before the next opens because both use the same writer.
void cGuideMaker::makePage_POI_IndividualPages() {
    for (size_t i = 0; i < mPOIDataArray.size(); i++) {
        const cGuideMaker_RegionEntry* r = mPOIDataArray[i].get();
        if (!r || !r->mRegion->mDiscovery_Enabled || r->mRegion->mType == DBPOI::BASETYPE_FASTTRAVEL) continue;
        // One page that cannot be opened ends the whole run of place pages, not just this place's.
        if (!file_Open(pageName_Location(r->mRegion), 1, true)) return;
        html_AddPageHeader();
        // The same link is used above and below the content, so a reader of a long page can go
        // back from either end.
        const std::string back = getPath_HtmlPage(subPage(PAGENAME_LOCATIONLIST));
        html_AddLink_ReturnButton(back, std::string(PAGETITLE_LOCATIONS));
        html_AddHeading_Main(placeName(*r, i));
        townPicture(r->mRegion);
        makePage_POI_EntityList(r);
        html_AddLink_ReturnButton(back, std::string(PAGETITLE_LOCATIONS));
        html_AddPageFooter();
        file_Close();
    }
}

// Writes a summary table and then one row per kind of creature. Both the master list and the
// places' own pages call it, so it only reads the record.
void cGuideMaker::makePage_POI_EntityList(const cGuideMaker_RegionEntry* r) {
    if (!r) return;
    // The stored value is a sum of levels, divided here into a local so that a second page gets
    // the same answer. Levels 3, 7 and 4 sum to 14, and 14 / 3 is about 4.67. An empty place skips
    // the division by zero and keeps its 0.
    const float average =
        r->mEntity_Total > 0 ? r->mEntity_LevelAverage / static_cast<float>(r->mEntity_Total) : r->mEntity_LevelAverage;
    // Turns both the -1 of an empty place and its average of 0 into a dash.
    auto levelOrDash = [](int level) { return level < 1 ? std::string("-") : std::to_string(level); };
    html_AddHeading_Sub("Enemies");
    html_Table_Setup(300);
    html_Table_AddItem("Total Enemies:", 0.7f);
    html_Table_AddItem(r->mEntity_Total);
    html_Table_NextRow();
    html_Table_AddItem("Min Level:", 0.5f);
    html_Table_AddItem(levelOrDash(r->mEntity_LevelLowest));
    html_Table_NextRow();
    html_Table_AddItem("Max Level:", 0.5f);
    html_Table_AddItem(levelOrDash(r->mEntity_LevelHighest));
    html_Table_NextRow();
    html_Table_AddItem("Average Level:", 0.5f);
    // The cast drops the fraction, so an average of 4.67 is shown as 4.
    html_Table_AddItem(levelOrDash(static_cast<int>(average)));
    html_Table_NextRow();
    html_Table_Complete(true);

    html_Table_Setup(700);
    html_Table_AddHeader("Name:", 0.34f);
    html_Table_AddHeader("Img:", 0.12f);
    html_Table_AddHeader("Level:", 0.3f);
    html_Table_AddHeader("合计:");
    // The list has an entry for each row of the entity table, so those with no body or no creature
    // found here are passed over. The rows follow table order, not level or name.
    for (const cGuideMaker_EntityEntry& e : r->mEntityDataArray) {
        if (!e.mEntityData || e.mTotalFound <= 0) continue;
        // The new row starts before its cells, because the header cells have filled the current
        // one.
        html_Table_NextRow();
        html_Table_AddItem(e.mEntityData->mName);
        html_Table_AddItem(html_Image_Entity_AS_STRING(e.mEntityData, IMAGE_PIXELSIZE_ENTITY_DURINGMAP_W,
                                                       IMAGE_PIXELSIZE_ENTITY_DURINGMAP_H, true, true));
        html_Table_AddItem(e.mEntityData->mLevel);
        html_Table_AddItem(e.mTotalFound);
    }
    html_Table_Complete(true);
}

// ---- Enemies ------------------------------------------------------------------------------------------------

void cGuideMaker::makePage_EntityList() {
    if (!file_Open(subPage(PAGENAME_ENEMYLIST), 1, true)) return;
    html_AddPageHeader();
    file_WriteLine("<br><br>");
    html_Table_Setup(700);
    html_Table_AddHeader("Name:", 0.34f);
    html_Table_AddHeader("Img:", 0.12f);
    html_Table_AddHeader("Level:", 0.3f);
    html_Table_AddHeader("HP:", 0.3f);
    html_Table_AddHeader("Total in game:");
    for (int i = 0; i < DBEntity::mTotal; i++) {
        const cEntityData* e = DBEntity::getSafe(i);
        // The same test as in request_Sub_Entity_Load, so the page lists the bodies that its
        // journal total counts.
        if (!e || !e->mHuntingJournal_IncludedInHuntingJournal) continue;
        html_Table_NextRow();
        html_Table_AddItem(e->mName);
        html_Table_AddItem(html_Image_Entity_AS_STRING(e, IMAGE_PIXELSIZE_ENTITY_DURINGMAP_W,
                                                       IMAGE_PIXELSIZE_ENTITY_DURINGMAP_H, true, true));
        html_Table_AddItem(e->mLevel);
        html_Table_AddItem(cUtil::intToFormattedString(e->mStatTHP));
        // Counts creatures over all loaded maps, including those on the world map that stand in no
        // place. It can therefore be higher than the places' own counts added together.
        html_Table_AddItem(e->mExtension_GuideMaker.mTotalInGame);
    }
    html_Table_Complete(true);
    html_AddPageFooter();
    file_Close();
}

// ---- Items --------------------------------------------------------------------------------------------------

void cGuideMaker::makePage_ItemList() {
    if (!file_Open(subPage(PAGENAME_ITEMLIST), 1, true)) return;
    html_AddPageHeader();
    // Shows the full collected total, while the features page takes a fixed amount off the same
    // number.
    html_AddHeading_Main("<b>" + std::to_string(cGuideMaker_ItemEntry::mTotalItemsInJournal) +
                         "</b> Unique collectable items");
    makePage_ItemList_SetupTable("Items:");
    for (const auto& g : mItemEntryArray) {
        // Records exist for items outside the journal too, so the flag is tested again here. The
        // item pointer is set whenever a record exists.
        if (!g || !g->mItemData->mIncludeInItemCollectingJournal) continue;
        const cItemData* d = g->mItemData;
        html_Table_NextRow();
        html_Table_AddItem("#" + std::to_string(d->mIndexInDatabase));
        html_Table_AddItem(d->mItemName);
        html_Table_AddItem(html_Image_Item_AS_STRING(d, IMAGE_PIXELSIZE_ITEM_DURINGMAP_W,
                                                     IMAGE_PIXELSIZE_ITEM_DURINGMAP_H, true, true));
        html_Table_AddItem(makePage_ItemList_GetLocationString(g.get()));
    }
    html_Table_Complete(true);
    file_WriteLine("<br><br>");
    html_AddPageFooter();
    file_Close();
}

// Only sets up the heading and the columns; the caller adds the rows and completes the table. Its
// four headers have to match the four cells makePage_ItemList writes per item.
void cGuideMaker::makePage_ItemList_SetupTable(const std::string& header) {
    html_AddHeading_Sub(header);
    html_Table_Setup(700);
    html_Table_AddHeader("ID:", 0.12f);
    html_Table_AddHeader("Name:", 0.3f);
    html_Table_AddHeader("Img:", 0.12f);
    html_Table_AddHeader("Location:");
}

// Builds the cell from chests, enemies, shops, recipe, fishing area and free text, in that order.
// An item with several sources shows them all, each on its own line.
std::string cGuideMaker::makePage_ItemList_GetLocationString(const cGuideMaker_ItemEntry* g) {
    if (!g) return {};
    constexpr int LONG_LIST = cGuideMaker_ItemEntry::LIST_LENGTH;
    std::string s;
    // Only the first eight sources are stored although all are counted. A total of 8 or more gets
    // the general phrase, so the loop below runs at most 7 times and stays inside the filled
    // slots.
    if (g->mFoundInTreasureChests_Total >= LONG_LIST) {
        s += "Found in many chests<br>";
    } else if (g->mFoundInTreasureChests_Total > 0) {
        // Chests 4, 9 and 12 give "Found in chest: #4, #9, #12".
        s += "Found in chest: ";
        for (int i = 0; i < g->mFoundInTreasureChests_Total; i++)
            s +=
                (i ? ", #" : "#") + std::to_string(g->mFoundInTreasureChests[static_cast<size_t>(i)]->mIndexInDatabase);
        s += "<br>";
    }
    if (g->mFoundFromEntityDrop_Total >= LONG_LIST) {
        s += "Found from many enemies<br>";
    } else if (g->mFoundFromEntityDrop_Total > 0) {
        // Enemies are listed by name, unlike chests and shops, which show their table index.
        s += "Found from enemy: ";
        for (int i = 0; i < g->mFoundFromEntityDrop_Total; i++)
            s += (i ? ", " : "") + g->mFoundFromEntityDrop[static_cast<size_t>(i)]->mName;
        s += "<br>";
    }
    if (g->mFoundFromShop_Total >= LONG_LIST) {
        s += "Found in many shops<br>";
    } else if (g->mFoundFromShop_Total > 0) {
        s += "Found in shop: ";
        for (int i = 0; i < g->mFoundFromShop_Total; i++)
            s += (i ? ", #" : "#") + std::to_string(g->mFoundFromShop[static_cast<size_t>(i)]->mIndexInDatabase);
        s += "<br>";
    }
    if (g->mFoundFromRecipe) s += "Crafted by recipe<br>";
    if (g->mFoundFromFishingArea) s += "垂钓<br>";
    // The free text comes last and so needs no line break after it.
    s += g->mFoundFromManualString;
    if (s.empty()) s = "<font color=\"red\">?\?\?</font>";
    return s;
}

// ---- Characters ---------------------------------------------------------------------------------------------

void cGuideMaker::makePage_CharacterList() {
    if (!file_Open(subPage(PAGENAME_CHARACTERLIST), 1, true)) return;
    html_AddPageHeader();
    // Counts every row of the table, including the mounts and bosses that the list below leaves
    // out, so it can exceed the number of rows shown.
    html_AddHeading_Main("<b>" + std::to_string(DBCharacter::mTotal) + "</b> total characters including bosses");
    html_Table_Setup(1000);
    html_Table_AddHeader("#:", 0.03f);
    html_Table_AddHeader("Name:", 0.2f);
    html_Table_AddHeader("Location:", 0.08f);
    for (int i = 0; i < DBCharacter::mTotal; i++) {
        const cCharacterData* c = DBCharacter::getSafe(i);
        // Each row is numbered by its table index, so a skipped character leaves a gap in the
        // numbers.
        if (!c || c->mType == DBCharacter::BASETYPE_MOUNT || c->mType == DBCharacter::BASETYPE_BOSS) continue;
        html_Table_NextRow();
        html_Table_AddItem("#" + std::to_string(i));
        html_Table_AddItem(c->getName());
        html_Table_AddItem(c->mBelongsToRegion ? c->mBelongsToRegion->getNameForDialogue() : std::string(" - "));
    }
    html_Table_Complete(true);
    file_WriteLine("<br><br>");
    html_AddPageFooter();
    file_Close();
}

// ---- Cards --------------------------------------------------------------------------------------------------

void cGuideMaker::makePage_CardList() {
    if (!file_Open(subPage(PAGENAME_CARDLIST), 1, true)) return;
    html_AddPageHeader();
    html_Text("Total cards in game: " + std::to_string(DBCard::getTotalUniqueCards()) + "<br><br>", true);
    // Filled as a side effect while the rows are written, then printed below the table, so it has
    // to outlive the loop.
    std::string missingShiny;
    html_Table_Setup(1000);
    html_Table_AddHeader("#:", 0.03f);
    html_Table_AddHeader("Art:", 0.1f);
    html_Table_AddHeader("Name:", 0.2f);
    html_Table_AddHeader("Element:", 0.08f);
    html_Table_AddHeader("Level:", 0.05f);
    html_Table_AddHeader("Stats:", 0.08f);
    html_Table_AddHeader("Framed:", 0.08f);
    html_Table_AddHeader("Shiny:", 0.08f);
    html_Table_AddHeader("Shiny Location:");
    // Takes the three versions of one card per step. At i = 6 the rows are 6, 7 and 8, and the
    // card's number is 6 / 3 + 1 = 3. The order of the card table must keep each card's three rows
    // together.
    for (int i = 0; i < DBCard::mTotal; i += 3) {
        const cCardData* normal = DBCard::getSafe(i);
        const cCardData* framed = DBCard::getSafe(i + 1);
        const cCardData* shiny = DBCard::getSafe(i + 2);
        html_Table_NextRow();
        html_Table_AddItem("#" + std::to_string(i / 3 + 1));
        html_Table_AddItem(
            html_Image_Card_AS_STRING(normal, IMAGE_PIXELSIZE_CARD_W, IMAGE_PIXELSIZE_CARD_H, false, false));
        // A missing normal card still gets a complete row, with dashes and level 0, which keeps
        // the columns aligned.
        html_Table_AddItem(normal ? normal->mName : std::string("-"));
        // A dash means the card has no element; an element without a text record gives an empty
        // cell instead.
        std::string element = "-";
        if (normal && normal->mElement)
            element = normal->mElement->mLanguage ? normal->mElement->mLanguage->mName : std::string();
        html_Table_AddItem(element);
        html_Table_AddItem(normal ? normal->mBaseLevel : 0);
        html_Table_AddItem(statsText(normal));
        html_Table_AddItem(statsText(framed));
        html_Table_AddItem(statsText(shiny));
        // The lookup also adds the card to missingShiny when nobody owns it. A missing shiny row
        // just shows a dash and is not reported there.
        html_Table_AddItem(shiny ? makePage_CardList_GetCharacterCardCanBeObtainedFrom_AsHTMLString(shiny, missingShiny)
                                 : std::string("-"));
    }
    html_Table_Complete(true);
    file_WriteLine("<br><br>");
    if (!missingShiny.empty()) html_Text("Shiny cards not found in game:<br><br>" + missingShiny, true);
    html_AddPageFooter();
    file_Close();
}

std::string cGuideMaker::makePage_CardList_GetCharacterCardCanBeObtainedFrom_AsHTMLString(
    const cCardData* card, std::string& errorStringForShinyCardNotFound) {
    // Collects every character whose new-game cards include this one, joined by commas, with the
    // character's place after the name when there is one: "A - B, C".
    std::string s;
    for (int i = 0; i < DBCharacter::mTotal; i++) {
        const cCharacterData* c = DBCharacter::getSafe(i);
        if (!c || !c->mCardInventory) continue;
        for (const cCardData* owned : c->mCardInventory->mContainer_Card_CharacterOnly_NewGameDefault) {
            // Compares the rows themselves, so owning the normal or framed version of the same
            // card does not count.
            if (owned != card) continue;
            if (!s.empty()) s += ", ";
            s += c->mName;
            if (c->mBelongsToRegion) s += " - " + c->mBelongsToRegion->getName();
        }
    }
    // Nobody has the card. Its name is appended to the caller's list, which keeps the names added
    // by earlier cards, and the cell gets a visible warning.
    if (s.empty()) {
        errorStringForShinyCardNotFound += (card ? card->mName : std::string()) + "<br>";
        return "NO SOURCE FOR SHINY CARD!";
    }
    return s;
}
