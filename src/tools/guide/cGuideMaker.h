#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/guide/cGuideMaker_ItemEntry.h"
#include "tools/guide/cGuideMaker_RegionEntry.h"

class cEntityData;
class cItemData;
class cCardData;
class cTreasureData;
class cPOIData;

// The developer's guide: a set of linked HTML pages of the game's places, creatures, items, characters and
// cards. request_All loads every map to count where each creature stands, notes where every item kind can be
// had, then writes the pages into the export folder (the features page and the master list of places at its
// top, the rest in "subPages"); the pictures they show come from the folder "images" beside them, which is
// filled beforehand and never written here. Only a development run (--guide DIR) reaches it, by F8, and it
// runs synchronously inside that one frame. Static only.
class cGuideMaker {
public:
    cGuideMaker() = delete;

    static constexpr int IMAGE_PIXELSIZE_ENTITY_DURINGMAP_W = 40;
    static constexpr int IMAGE_PIXELSIZE_ENTITY_DURINGMAP_H = 36;
    static constexpr int IMAGE_PIXELSIZE_ITEM_DURINGMAP_W = 32;
    static constexpr int IMAGE_PIXELSIZE_ITEM_DURINGMAP_H = 26;
    static constexpr int IMAGE_PIXELSIZE_CARD_W = 52;
    static constexpr int IMAGE_PIXELSIZE_CARD_H = 60;
    static constexpr std::string_view PATHNAME_SUBPAGES = "subPages";
    static constexpr std::string_view PAGENAME_FEATURESLIST = "_VellmoorIII_Guide";
    static constexpr std::string_view PAGENAME_MASTERLIST = "locactions_All";
    static constexpr std::string_view PAGENAME_LOCATIONLIST = "_locationList";
    static constexpr std::string_view PAGENAME_CHARACTERLIST = "_characterList";
    static constexpr std::string_view PAGENAME_ITEMLIST = "_itemList";
    static constexpr std::string_view PAGENAME_ENEMYLIST = "_enemyList";
    static constexpr std::string_view PAGENAME_CARDLIST = "_cardList";
    static constexpr std::string_view PAGETITLE_FEATURES = "Features";
    static constexpr std::string_view PAGETITLE_LOCATIONS = "Locations";
    static constexpr std::string_view PAGETITLE_CHARACTERS = "Characters";
    static constexpr std::string_view PAGETITLE_ITEMS = "Items";
    static constexpr std::string_view PAGETITLE_ENEMIES = "Enemies";
    static constexpr std::string_view PAGETITLE_CARDS = "Cards";
    // Every page starts with the UTF-8 byte-order mark, so a browser opened on a file reads the place names right.
    static constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

    // ---- Collection state ----
    inline static bool mHasFullyInit = false;
    // One record per place row, at the place's index (none for an empty row).
    inline static std::vector<std::unique_ptr<cGuideMaker_RegionEntry>> mPOIDataArray;
    // One record per item row, at the item kind's index (none for an empty row).
    inline static std::vector<std::unique_ptr<cGuideMaker_ItemEntry>> mItemEntryArray;

    // ---- Writer state ----
    // The open page's lines, committed to mStreamWriterPath when it closes; none while no page is open.
    inline static std::unique_ptr<std::string> mStreamWriter;
    inline static std::string mStreamWriterPath;
    // 0 for a page at the export folder's top, 1 for a page inside "subPages".
    inline static int32_t mFile_CurrentFolderNextLevel = 0;
    // The export folder, absolute and ending in "/"; empty until a development run names one.
    inline static std::string mExportPath;

    // ---- The run ----
    static void request_All();
    // The export folder of this run (made absolute, "/" added).
    static void setExportPath(const std::string& folderIn);

    // ---- Collection pass ----
    static void fullyInit_AndReset(bool resetNowIfAlreadyInit);
    static cGuideMaker_RegionEntry* resolveRegionRentryFromMapIndex(int mapIndexIn);
    static void request_Sub_Enemies_Load(int mapIndexIn, cGuideMaker_RegionEntry* r, bool isWorldMap);
    static void request_Sub_Treasure_Load(cTreasureData* t);
    static void request_Sub_Entity_Load();
    static void request_Sub_Shop_Load();
    static void request_Sub_Recipe_Load();
    static void request_Sub_FishingArea_Load();
    static void request_Sub_ItemData_Load();
    static void util_CalcAbilityCoins(int& coins_FromMap, int& coins_FromHuntingJournal,
                                      int& coins_Needed_ToUnlockAllAbilities);
    // The whole collection pass in its order (request_All runs it before the pages).
    static void request_CollectAll();
    // The record of a place row or an item row; none outside the tables.
    static cGuideMaker_RegionEntry* getRegionEntrySafe(int poiIndexIn);
    static cGuideMaker_ItemEntry* getItemEntrySafe(int itemIndexIn);

    // ---- Page writer ----
    static bool file_Open(const std::string& filenameIn, int htmlFolder_NestLevel, bool asHTML);
    static void file_WriteLine(std::string_view s);
    static void file_Close();

    static std::string getExportPath();
    static std::string getPath_NestPrefix();
    static std::string getPath_ImageEntity();
    static std::string getPath_ImageItem();
    static std::string getPath_ImageCard();
    static std::string getPath_ImageTownLayout();
    static std::string getPath_ImageLogo_vm3Small();
    static std::string getPath_ImageTransparent();
    static std::string getPath_HtmlPage(const std::string& fileNameIn);

    static void html_AddPageHeader();
    static void html_AddPageFooter();
    static void html_AddHeading_Main(const std::string& s);
    static void html_AddHeading_Sub(const std::string& s);
    static void html_Text(const std::string& textIn, bool newLineAfter);
    static void html_AddLink(const std::string& filePathIn, const std::string& descriptionIn);
    static void html_AddLink_ReturnButton(const std::string& filePathIn, const std::string& descriptionIn);
    static void html_ImageSimple(const std::string& pathIn);
    static void html_Table_Setup(int pixelWidthIn);
    static void html_Table_AddHeader(const std::string& s, float widthPercIn);
    static void html_Table_AddHeader(const std::string& s);
    static void html_Table_AddItem(const std::string& s, float widthPercIn);
    static void html_Table_AddItem(const std::string& s);
    static void html_Table_AddItem(int s);
    static void html_Table_NextRow();
    static void html_Table_Complete(bool addNewLineAfter);

    static std::string html_AddLink_GetText(const std::string& filePathIn, const std::string& descriptionIn);
    static std::string html_Image_Transparent_AS_STRING(int pixelsSizeW, int pixelsSizeH);
    static std::string html_Image_Entity_AS_STRING(const cEntityData* e, int pixelsSizeW, int pixelsSizeH,
                                                   bool preserveAspect, bool addTransparentImageIfHAdjusted);
    static std::string html_Image_Item_AS_STRING(const cItemData* iTemp, int pixelsSizeW, int pixelsSizeH,
                                                 bool preserveAspect, bool addTransparentImageIfHAdjusted);
    static std::string html_Image_Card_AS_STRING(const cCardData* cTemp, int pixelsSizeW, int pixelsSizeH,
                                                 bool preserveAspect, bool addTransparentImageIfHAdjusted);
    static std::string percFromFloat(float f);

    // ---- Pages ----
    static void makePage_FeaturesList();
    static void makePage_POI_MasterList();
    static void makePage_POI_LocationList();
    static void makePage_POI_IndividualPages();
    static void makePage_EntityList();
    static void makePage_ItemList();
    static void makePage_CharacterList();
    static void makePage_CardList();
    static void makePage_POI_EntityList(const cGuideMaker_RegionEntry* r);
    static void makePage_ItemList_SetupTable(const std::string& header);
    static std::string makePage_ItemList_GetLocationString(const cGuideMaker_ItemEntry* g);
    static std::string
    makePage_CardList_GetCharacterCardCanBeObtainedFrom_AsHTMLString(const cCardData* card,
                                                                     std::string& errorStringForShinyCardNotFound);
    // The page name of a place's own page ("subPages/location_" and the place's file name).
    static std::string pageName_Location(cPOIData* poiIn);

    // Drops the records, closes any page and forgets the export folder (tests).
    static void resetAllForTest();

private:
    // Whether every record still points at the row of its table (a new run of the loading stages remakes them).
    static bool records_MatchTables();
    static void records_Create();
};
