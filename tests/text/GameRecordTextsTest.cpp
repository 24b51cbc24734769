// The builders that word game records: item kinds, crafting, locks, cards, ability refusals, rewards,
// places, creatures and companions.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "combat/cAbilityData.h"
#include "combat/cElementData.h"
#include "combat/cStatusData.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBSkillBH.h"
#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cVisualLogManager.h"
#include "entities/cCharacterData.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "items/DBItem.h"
#include "items/cEquipSlotData.h"
#include "items/cItemData.h"
#include "items/trade/cReward.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardGamePlayer.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "story/cLock.h"
#include "story/cPOIData.h"
#include "support/LogCapture.h"
#include "text/cLanguage.h"

namespace {

// One comparison. The text in got is already built when the row is made, so it reflects the static
// state at that moment and not at the time of the check.
struct Case {
    const char* what;
    std::string got, want;
};

// Mismatches are all reported from the one line in this loop, so the label is what tells the cases
// apart. The loop goes on after a mismatch.
void expectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

// Supplies the records that the text builders reach through static pointers. Those pointers refer
// to members of this fixture, and a new fixture object is made for each test, so they must be
// cleared before the object goes away.
class GameRecordTextsTest : public ::testing::Test {
protected:
    cSkillData mAgile, mHeavy, mMagic, mLongSwords;
    cEquipSlotData mBookSlot;
    cItemData mGold;
    cAbilityData mFireball;
    cPlayerData mAna{nullptr};

    void SetUp() override {
        // The table has to be filled first, because the records below take addresses of its rows
        // and colours.
        cLanguage::init();
        mAgile.mLanguage = &cLanguage::SKILL_LANGUAGE[20];
        mHeavy.mLanguage = &cLanguage::SKILL_LANGUAGE[21];
        mMagic.mLanguage = &cLanguage::SKILL_LANGUAGE[22];
        mLongSwords.mLanguage = &cLanguage::SKILL_LANGUAGE[1];
        // The item cases use these same objects as their skill, so a comparison by address finds a
        // match. A copy with the same name would be a different skill.
        DBSkillBH::rArmourAgile = &mAgile;
        DBSkillBH::rArmourHeavy = &mHeavy;
        DBSkillBH::rArmourMagic = &mMagic;
        // The crafting test puts an item in slot 12 to make it a book; that number has to stay
        // equal to this one.
        mBookSlot.mIndexInDatabase = 12;
        DBEquipSlotBH::EQUIP_SLOT_BOOK = &mBookSlot;
        mGold.mItemName = "金币";
        // With this base type the gold would read 消耗品 if it were not recognised as the currency
        // first.
        mGold.mBaseType = cItemData::BASETYPE_CONSUMABLE;
        DBItem::mCurrencyItemData = &mGold;
        mFireball.mIndexInDatabase = 2;
        mFireball.mLanguage = cLanguage::lang("火球", "", cTextCol::orange("火球"));
        // Both costs have a fraction so that the refusal texts show how it is treated: 12.9
        // appears as 12MP, where rounding would give 13, and 7.2 as 7SP.
        mFireball.mCost_Mana = 12.9f;
        mFireball.mCost_Stamina = 7.2f;
        mAna.mPlayerName = "Ana";
        // Four entries make ability indexes 0 to 3 valid. The fireball uses 2, and the cooldown
        // test uses 9 for an ability beyond the end.
        mAna.mAbilityCooldown_TimeLeft.assign(4, 0.0f);
    }
    // The settlement and the ice key are locals of a test body and are already destroyed when this
    // runs, so their pointers may only be overwritten here, not followed. The two mode flags are
    // static as well and would change the wording in later tests.
    void TearDown() override {
        DBSkillBH::rArmourAgile = DBSkillBH::rArmourHeavy = DBSkillBH::rArmourMagic = nullptr;
        DBEquipSlotBH::EQUIP_SLOT_BOOK = nullptr;
        DBItem::mCurrencyItemData = nullptr;
        DBPOIBH::rSettlement_Ashwick = nullptr;
        DBItemBH::rQuestItem_IceMainKey = nullptr;
        cGameSettings::MODE_HARDMODE = false;
        cPlayer::m2PlayerModeActive = false;
    }
};

} // namespace

TEST_F(GameRecordTextsTest, ItemKindsSetTheirBoxColour) {
    // One item and the type text and colour expected for it. A slot of -1 stands for an item that
    // is not worn, and the skill is null where the kind has none.
    struct Kind {
        const char* what;
        int baseType, subType, slot;
        cSkillData* skill;
        bool twoHanded;
        std::string want;
        std::optional<cColor> wantColour; // none: the caller's colour stays
    };
    // The ring and pickup rows expect to find exactly this value afterwards, which shows that the
    // function leaves the caller's colour alone for them and does not reset it.
    const cColor untouched(0.1f, 0.2f, 0.3f, 0.4f);
    // Base type 2 is split further. Sub-type 100 is a weapon, named by its skill and its number of
    // hands; 200 and 201 are shields; with sub-type 0 the slot decides, so 2 is the head, 3 the
    // body and 7 the boots. Shields and armour put the weight class of their skill in front, while
    // a ring has no skill and reads as the bare slot name. The other base types each give one
    // fixed word.
    const Kind kinds[] = {
        {"1H weapon", 2, 100, 0, &mLongSwords, false, "长剑" + cTextCol::weapon1H("  1H"),
         cColor::mColor_ItemType_Weapon},
        {"2H weapon", 2, 100, 0, &mLongSwords, true, "长剑" + cTextCol::weapon2H("  2H"),
         cColor::mColor_ItemType_Weapon},
        {"agile shield", 2, 200, 1, &mAgile, false, "轻型: 盾", cColor::mColor_ItemType_Shield},
        {"heavy shield", 2, 201, 1, &mHeavy, false, "重型: 盾", cColor::mColor_ItemType_Shield},
        {"agile armour", 2, 0, 3, &mAgile, false, "轻型: 躯干", cColor::mColor_ItemType_ArmourAgile},
        {"heavy armour", 2, 0, 7, &mHeavy, false, "重型: 靴子", cColor::mColor_ItemType_ArmourHeavy},
        {"magic armour", 2, 0, 2, &mMagic, false, "魔法: 头部", cColor::mColor_ItemType_ArmourMagic},
        {"ring", 2, 0, 15, nullptr, false, "戒指", std::nullopt},
        {"consumable", 1, 0, -1, nullptr, false, "消耗品", cColor::mColor_ItemType_Consumable},
        {"ammo", 3, 0, 13, nullptr, false, "弹药", cColor::mColor_ItemType_Consumable},
        {"quest", 4, 0, -1, nullptr, false, "任务物品", cColor::mColor_ItemType_Consumable},
        {"trap", 6, 0, -1, nullptr, false, "圈套", cColor::mColor_ItemType_Consumable},
        {"monster drop", 7, 0, -1, nullptr, false, "制造物品", cColor::mColor_ItemType_Consumable},
        {"craft booster", 8, 0, -1, nullptr, false, "制造增益", cColor::mColor_ItemType_Consumable},
        {"power gem", 9, 0, -1, nullptr, false, "魔法", cColor::mColor_ItemType_Consumable},
        {"pickup", 5, 0, -1, nullptr, false, "无", std::nullopt},
    };
    for (const Kind& k : kinds) {
        cItemData item;
        item.mBaseType = k.baseType;
        item.mSubType = k.subType;
        item.mEquipmentSlot = k.slot;
        item.mSkillData = k.skill;
        item.mWeapon_Is2H = k.twoHanded;
        // Reset for each row, because some kinds do not write the colour and the previous row's
        // value would otherwise still be there.
        cColor col = untouched;
        EXPECT_EQ(cLanguage::item_GetType(&item, col), k.want) << k.what;
        EXPECT_EQ(col, k.wantColour.value_or(untouched)) << k.what;
    }
    // The currency is told before its base type is looked at.
    cColor col = untouched;
    EXPECT_EQ(cLanguage::item_GetType(&mGold, col), "货币");
    EXPECT_EQ(col, cColor::mColor_ItemType_Currency);
    // An equipment slot outside the table is named unknown and logged, never read past the array.
    cItemData broken;
    broken.mBaseType = cItemData::BASETYPE_EQUIPMENT;
    // The slot is the only field that is wrong here. The colour is not checked afterwards, as it
    // still holds the currency colour from the call before.
    broken.mEquipmentSlot = 22;
    // Created right before the call under test, so the count below covers that call and none of
    // the earlier ones.
    testsupport::LogCapture log;
    EXPECT_EQ(cLanguage::item_GetType(&broken, col), cLanguage::GUI_UNKNOWN);
    // A fatal check, because the next line reads the first entry and an empty log has none.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].second.find("unknown equipment slot 22"), std::string::npos);
}

TEST_F(GameRecordTextsTest, CraftingRecordsJournalsSoulBindsAndLocks) {
    // Makes a crafting record from its craft type, its booster kind, where 0 means a plain
    // ingredient, and its strength as a fraction.
    auto craft = [](int type, int booster, float potency) {
        cItemData_CraftData c(nullptr);
        c.mCraftTypeIndex = type;
        c.mCraftBuff = booster;
        c.mPotency = potency;
        return c;
    };
    // tea0 and tea1 differ in the booster, and that changes the type text: an ingredient names
    // what it is a material for, as in 炼金材料 with (茶), while a booster names only the craft.
    // Strengths are cut to whole percentages, so 0.255 gives 25% and 0.999 gives 99%. Type 99 and
    // booster 7 have no wording and lead to the fallback texts.
    const cItemData_CraftData tea0 = craft(10, 0, 0), tea1 = craft(10, 1, 0.255f), jewel = craft(31, 0, 0),
                              jewelBooster = craft(31, 2, 0.5f), smith = craft(25, 3, 0.999f),
                              cooking = craft(100, 0, 0), odd = craft(99, 7, 0.1f);
    // Each item serves two checks: one has been found and is no book, the other is a book that has
    // not been found.
    cItemData found, book;
    found.mCurrentGame_HasFoundOne = true;
    book.mEquipmentSlot = 12;
    cItemData key;
    key.mItemName = "冰钥匙";
    // The frozen gate text takes no argument and gets the key's name through this pointer, so it
    // has to be set before the cases are built. It refers to a local, which TearDown accounts for.
    DBItemBH::rQuestItem_IceMainKey = &key;
    // The meaning of the two numbers depends on the lock type. Level and stage locks keep their
    // value in the first, whereas attribute and skill locks keep an id in the first and the needed
    // amount in the second.
    auto lock = [](int type, int int1, int int2) {
        cLock l;
        l.mLockType = type;
        l.mRequirementInt1 = int1;
        l.mRequirementInt2 = int2;
        return l;
    };
    // The attribute lock (8, 2, 15) asks for 15 points of attribute 2, and the skill lock (4, 99,
    // 20) for level 20 in a skill that has no row, so its name becomes "Null skill". Types 7 and
    // 200 read 无, which differs from a null lock, whose text is empty.
    const cLock level = lock(1, 30, 0), stage = lock(3, 4, 0), experiment = lock(6, 0, 0), coins = lock(7, 3, 0),
                wait = lock(200, 0, 0), attribute = lock(8, 2, 15), skill = lock(4, 99, 20);
    expectAll({
        {"tea ingredient", cLanguage::craft_GetItemCraftDataType(&tea0), "炼金材料<br>(茶)"},
        {"tea booster", cLanguage::craft_GetItemCraftDataType(&tea1), "炼金术"},
        {"jewel ingredient", cLanguage::craft_GetItemCraftDataType(&jewel), "宝石材料<br>(知识)"},
        {"jewel booster", cLanguage::craft_GetItemCraftDataType(&jewelBooster), "宝石"},
        {"smith", cLanguage::craft_GetItemCraftDataType(&smith), "熔炼"},
        {"cooking", cLanguage::craft_GetItemCraftDataType(&cooking), "烹饪"},
        {"unknown type", cLanguage::craft_GetItemCraftDataType(&odd), "无材料类型"},
        {"yield cuts the percent", cLanguage::craft_GetItemCraftBuffDescription(&tea1),
         "每次成功制作时提供25%概率获得双倍的物品。<br><br>制作时,将其置于物品栏以使用。"},
        {"success rate", cLanguage::craft_GetItemCraftBuffDescription(&jewelBooster),
         "加倍成功率,发动概率50%<br><br>当制作时,将其放入物品槽中使用。"},
        {"element", cLanguage::craft_GetItemCraftBuffDescription(&smith), "给制作出的物品一个元素加成99%"},
        {"no booster", cLanguage::craft_GetItemCraftBuffDescription(&odd), "无制作加成"},
        {"found", cLanguage::JOURNAL_HASFOUNDITEM(&found), "是否发现:\n" + cTextCol::green("是的")},
        {"not found", cLanguage::JOURNAL_HASFOUNDITEM(&book), "是否发现:\n" + cTextCol::red("No")},
        {"no item", cLanguage::JOURNAL_HASFOUNDITEM(nullptr), "是否发现:\n" + cTextCol::red("No")},
        {"book read", cLanguage::SOUL_BIND_COMPLETE(&book), "你读完了一本书并获得了奖励!"},
        {"item bound", cLanguage::SOUL_BIND_COMPLETE(&found), "你获得了奖励!"},
        {"book progress", cLanguage::SOUL_BIND_SMARTBOXPROGRESS_DESC(&book), "阅读进度:"},
        {"item progress", cLanguage::SOUL_BIND_SMARTBOXPROGRESS_DESC(nullptr), "进度:"},
        {"complete", cLanguage::SOUL_BIND_SMARTBOXPROGRESS_COMPLETE_DESC(&book), "完成!"},
        {"frozen gate", cLanguage::FROZENGATE_LOCK_DESC(), key.getName() + "... In the frozen fortress..."},
        {"null lock", cLanguage::lock_GetLockString(nullptr), ""},
        {"level lock", cLanguage::lock_GetLockString(&level), "玩家等级30需要"},
        {"stage lock", cLanguage::lock_GetLockString(&stage), "必须完成关卡4"},
        {"experiment", cLanguage::lock_GetLockString(&experiment), "不断尝试直到获得"},
        {"coin lock", cLanguage::lock_GetLockString(&coins), "无"},
        {"wait lock", cLanguage::lock_GetLockString(&wait), "无"},
        {"attribute lock", cLanguage::lock_GetLockString(&attribute),
         "15 " + cLanguage::ATTRIBUTE_NAME_LONG_COL_QUOTES[2] + "需要"},
        {"skill lock without the row", cLanguage::lock_GetLockString(&skill), "20 Null skill技能需要"},
    });
    // Starts with a value so that the test can see the call clear it. With a null ability the line
    // is emptied, but the title is still written.
    std::optional<std::string> line = "left over";
    std::string title;
    cLanguage::ability_CastType(nullptr, line, title);
    EXPECT_FALSE(line.has_value());
    EXPECT_EQ(title, "Cast type");
    EXPECT_EQ(cLanguage::stage_Locked(), "");
}

// Covers the card texts for the three kinds of card owner and the three rarities. Every text is
// built in one-player mode except the last, which needs the two-player wording.
TEST_F(GameRecordTextsTest, CardMenusAndMatchPrompts) {
    cElementData fire;
    fire.mLanguage = &cLanguage::ELEMENT_LANGUAGE[2];
    cCardData crab, framed, shiny;
    // The cards share a name, so the differences between their titles come from the rarity alone:
    // the default has no tag, 1 adds (Framed) and 2 adds (Shiny), each in its own colour.
    crab.mName = framed.mName = shiny.mName = "Crab";
    crab.mIndexInDatabase = 0;
    framed.mBaseRarity = 1;
    shiny.mBaseRarity = 2;
    shiny.mIndexInDatabase = 2;
    crab.mElement = &fire;
    cCardInventory_Player collection(&mAna);
    // Quantities are looked up by the card's database index, so crab at 0 is owned three times and
    // shiny at 2 once.
    collection.mCardQuantities = {3, 0, 1};
    collection.mStat_NumberOfGamesPlayed = 12;
    collection.mStat_TotalGamesWon = 5;
    // The shown name comes from the player or from the character a card player belongs to. The
    // third belongs to neither and gives "Null name".
    cCardGamePlayer human, ai, nobody;
    human.mBelongTo_Player = &mAna;
    cCharacterData flein;
    flein.mName = "Flein";
    ai.mBelongTo_Character = &flein;
    cPOIData town;
    town.setLanguage(cLanguage::lang("Ashwick", "", cTextCol::blue("Ashwick")));
    // The text about too few cards names this town as the place to find more, and reads it through
    // the static pointer.
    DBPOIBH::rSettlement_Ashwick = &town;
    // Taken from the card once and reused in the longer sentences. The first row below compares it
    // with a written-out text, so an error in the title itself shows up there.
    const std::string title = crab.getName_WithRarity_ColorAndQuotes();
    std::string boxTitle;
    // Called ahead of the table because it also writes boxTitle, which the last row copies.
    const std::string notEnough = cLanguage::CARDGAME_NOTENOUGHCARDS(&ai, boxTitle);
    // The last argument of the card statistics is the number in play: -1 leaves that line out,
    // while 0 still prints x0. A card without an element reads None. Owned amounts are grouped in
    // thousands, so 1500 appears as x1,500.
    expectAll({
        {"base rarity", title, cTextCol::goldDull("'Crab'")},
        {"framed", framed.getName_WithRarity_ColorAndQuotes(), cTextCol::gold("'(Framed) Crab'")},
        {"shiny", shiny.getName_WithRarity_ColorAndQuotes(), cTextCol::blueIce("'(Shiny) Crab'")},
        {"stats not in play", cLanguage::CARDGAME_CARDSELECTION_CARDINFO_GETSTATS(&crab, &collection, 2, -1),
         "元素: " + cTextCol::orange("火") + "\n发现等级: 2/3\n已拥有: x3"},
        {"stats in play", cLanguage::CARDGAME_CARDSELECTION_CARDINFO_GETSTATS(&shiny, &collection, 1, 0),
         "元素: None\n发现等级: 1/3\n已拥有: x1\n游戏中: x0"},
        {"title", cLanguage::CARDGAME_CARDSELECTION_MAINTITLE(&human), "选择卡牌: Ana"},
        {"title of a character", cLanguage::CARDGAME_CARDSELECTION_MAINTITLE(&ai), "选择卡牌: Flein"},
        {"title of nobody", cLanguage::CARDGAME_CARDSELECTION_MAINTITLE(&nobody), "选择卡牌: Null name"},
        {"player menu", cLanguage::CARDGAME_CARDSELECTION_MAINTITLE_FROMPLAYERMENU(&mAna), "Ana的卡牌包"},
        {"stats", cLanguage::CARDGAME_CARDSELECTION_MENUPANEL_GETPLAYERSTATS(&collection), "游戏次数:12<br>获胜次数:5"},
        {"no stats", cLanguage::CARDGAME_CARDSELECTION_MENUPANEL_GETPLAYERSTATS(nullptr), ""},
        {"rematch", cLanguage::CARDGAME_REMATCH(&ai), "是否开始重新比赛,\n对决 Flein?"},
        {"ai chose", cLanguage::CARDGAME_CHOOSEACARD_AI_CHOSE(&ai, &crab), "Flein选择了" + title + "作为他的奖励!"},
        {"new card", cLanguage::CARDGAME_CHOOSEACARD_PLAYER_CHOSE(&human, &crab, 0, false, true),
         "你选择了" + title + "。\n\n你需要这张卡牌收藏!\n\n你确定要这张卡牌吗?"},
        {"owned card back home", cLanguage::CARDGAME_CHOOSEACARD_PLAYER_CHOSE(&human, &crab, 1500, true, false),
         cTextCol::goldOrange("这张卡牌曾经属于过你!\n") + "你选择了" + title +
             "。\n你已经拥有x1,500张同种卡牌!\n\n你确定是要这张卡牌吗?"},
        {"ai took", cLanguage::CARDGAME_CHOOSEACARD_COMPLETE(&ai, &crab),
         "你失去了" + title + "!\n你也许能把它赢回来..."},
        {"player took", cLanguage::CARDGAME_CHOOSEACARD_COMPLETE(&human, &crab), "你拿走了" + title + "!"},
        {"not enough", notEnough,
         "Flein没有足够的卡牌进行比赛!\n\n你也许能得到更多的卡片,去找人试试到" + cTextCol::blue("Ashwick") + "."},
        {"not enough title", boxTitle, "Quitting 卡牌"},
    });
    // The same call as in the "player took" row now names the player instead of saying 你. The flag
    // is set only after the table is built, since the rows above expect the one-player wording.
    cPlayer::m2PlayerModeActive = true;
    EXPECT_EQ(cLanguage::CARDGAME_CHOOSEACARD_COMPLETE(&human, &crab), "Ana has taken " + title + "!");
}

// Short forms wrap the whole sentence in red and use the plain ability name; long forms leave the
// sentence uncoloured and use the ability's own coloured name. The short cooldown text is the
// exception, with the coloured name nested inside the red.
TEST_F(GameRecordTextsTest, AbilityRefusalsInTheirShortAndLongForms) {
    const std::string name = "火球", coloured = cTextCol::orange("火球");
    // Writes the remaining time into entry 2, the fireball's index, right before asking for the
    // text. Each call sets its own time, so the cooldown rows do not depend on one another.
    auto cooldown = [&](float left, bool shortForm) {
        mAna.mAbilityCooldown_TimeLeft[2] = left;
        return cLanguage::ABILITY_CANTUSE_COOLDOWNNOTREADY(&mAna, &mFireball, shortForm);
    };
    std::string title;
    // Built before the table, as it also fills the title that the last row checks. The 4 is the
    // number of coins the player has; the price is asked from the ability, so the expected text
    // does the same.
    const std::string unlock = cLanguage::ability_RequestUnlockMessage(&mFireball, 4, title);
    cAbilityData parent;
    parent.mLanguage = cLanguage::lang("火墙", "", cTextCol::orange("火墙"));
    // From one second up the time is cut to whole seconds, so 3.7 shows as 3 and 1.0 as 1. Below
    // that it is cut to hundredths without trailing zeros, so 0.456 shows as 0.45 and 0.5 stays
    // 0.5. Rounding 0.456 would give 0.46.
    expectAll({
        {"busy short", cLanguage::ABILITY_CANTUSE_INPUT_IS_BUSY(&mFireball, true),
         cTextCol::red("你无法使用" + name + "。")},
        {"busy long", cLanguage::ABILITY_CANTUSE_INPUT_IS_BUSY(&mFireball, false), "你无法使用" + coloured + "。"},
        {"mount short", cLanguage::ABILITY_CANTUSE_ON_MOUNT(&mFireball, true),
         cTextCol::red("你无法使用" + name + " whilst riding a mount.")},
        {"mount long", cLanguage::ABILITY_CANTUSE_ON_MOUNT(&mFireball, false),
         "你无法使用" + coloured + " whilst riding a mount."},
        {"status short", cLanguage::ABILITY_CANTUSE_ALREADY_HAS_STATUS(&mFireball, true),
         cTextCol::red("无法添加状态自" + name + ".")},
        {"status long", cLanguage::ABILITY_CANTUSE_ALREADY_HAS_STATUS(&mFireball, false),
         "无法添加状态自" + coloured + "."},
        {"no target short names no ability", cLanguage::ABILITY_CANTUSE_NO_TARGET(&mFireball, true),
         cTextCol::red("未发现目标!")},
        {"no target long", cLanguage::ABILITY_CANTUSE_NO_TARGET(&mFireball, false),
         "无法执行" + coloured + " - 未发现目标!"},
        {"action short", cLanguage::ABILITY_CANTUSE_CANT_DO_ACTION(&mFireball, true),
         cTextCol::red("无法执行" + name + "。")},
        {"action long", cLanguage::ABILITY_CANTUSE_CANT_DO_ACTION(&mFireball, false), "无法执行" + coloured + "。"},
        {"mana short truncates", cLanguage::ABILITY_CANTUSE_NOTENOUGHMP(&mFireball, true),
         cTextCol::red("你需要12MP来使用" + name + ".")},
        {"mana long", cLanguage::ABILITY_CANTUSE_NOTENOUGHMP(&mFireball, false),
         "无法使用天赋!\n\n你没有足够的MP!你需要12MP来使用" + coloured + "."},
        {"stamina short", cLanguage::ABILITY_CANTUSE_NOTENOUGHSP(&mFireball, true),
         cTextCol::red("你需要7SP来使用" + name + ".")},
        {"stamina long", cLanguage::ABILITY_CANTUSE_NOTENOUGHSP(&mFireball, false),
         "无法使用天赋!\n\n你没有足够的SP!你需要7SP来使用" + coloured + "."},
        {"cooldown whole seconds", cooldown(3.7f, false), "无法使用天赋！你需要等待3秒才能使用" + coloured + "."},
        {"cooldown hundredths cut", cooldown(0.456f, false), "无法使用天赋！你需要等待0.45秒才能使用" + coloured + "."},
        {"cooldown of one second", cooldown(1.0f, false), "无法使用天赋！你需要等待1秒才能使用" + coloured + "."},
        {"cooldown short nests the colour", cooldown(0.5f, true),
         cTextCol::red("你需要等待0.5秒才能使用" + coloured + ".")},
        {"passive use", cLanguage::ABILITY_CANTUSE_ITSPASSIVE(&mFireball),
         "无法使用天赋!\n\n" + coloured + "是一个被动技能,效果已永久应用于你的角色。"},
        {"passive bind", cLanguage::ABILITY_CANTBIND_ITSPASSIVE(&mFireball),
         "无法绑定天赋!\n\n" + coloured + "是一个被动技能,效果已永久应用于你的角色。"},
        {"locked bind", cLanguage::ABILITY_CANTBIND_ITSLOCKED(&mFireball),
         "无法绑定天赋/法术!\n\n" + coloured + "未解锁,请先解锁它"},
        {"parent first", cLanguage::ABILITY_LOCK_CHECKING_ERROR__UNLOCK_PARENT_FIRST(&parent),
         "请先解锁" + cTextCol::orange("火墙") + "!"},
        {"unlock", unlock,
         "请先解锁" + coloured + "附近找" + cTextCol::blue(std::to_string(mFireball.getAbilityCoinsRequired())) +
             "天赋币？<br><br>可用的天赋币: " + cTextCol::blue("4")},
        {"unlock title", title, "解锁天赋"},
    });
    // An ability past the player's cooldown array is a logged fault, worded as no time left.
    cAbilityData unknown;
    // Index 9 lies past the four cooldown entries. This ability is also given no language record,
    // which is why the expected sentence ends without a name.
    unknown.mIndexInDatabase = 9;
    testsupport::LogCapture log;
    EXPECT_EQ(cLanguage::ABILITY_CANTUSE_COOLDOWNNOTREADY(&mAna, &unknown, false),
              "无法使用天赋！你需要等待0秒才能使用.");
    // Not fatal here, unlike the check in the item test, because nothing afterwards reads the
    // captured entry.
    EXPECT_EQ(log.lines.size(), 1u);
}

// Covers texts that come with a separate box title, status names and place names, and ends with
// the log lines written after a fast travel.
TEST_F(GameRecordTextsTest, SpecialItemsRewardsStatusesAndPlaces) {
    cItemData wing, bean;
    wing.mItemName = "龙之翼";
    bean.mItemName = "水晶豆";
    cStatusData poison, haste, bleeding;
    // Poison and haste bring their own language record. Bleeding has none, only the database index
    // 7, and its name is then found in the status table under that index.
    poison.mLanguage = &cLanguage::STATUS_LANGUAGE[8];
    // This flag alone chooses the opening word: 虚弱状态 for a harmful status and 增益状态 for a helpful
    // one.
    poison.mIsBeneficial = bleeding.mIsBeneficial = false;
    bleeding.mIndexInDatabase = 7;
    haste.mLanguage = &cLanguage::STATUS_LANGUAGE[35];
    haste.mIsBeneficial = true;
    cPOIData cave, plain;
    cave.setLanguage(cLanguage::lang("洞穴", "", cTextCol::red("洞穴")));
    cEntity archer;
    // The next line writes through the player record, so the entity has to be made a player first.
    archer.setAsPlayer();
    archer.mPlayerData->mPlayerName = "Ana";
    cReward reward(true);
    // One title for each call, so that no call overwrites a title that is checked later.
    std::string t[4];
    // The calls run here, ahead of the table, so the titles are filled when its rows copy them.
    // Without an item the wing request falls back to a fixed name.
    const std::string bodies[] = {cLanguage::item_DragonWing_GetRequestString(&wing, t[0]),
                                  cLanguage::item_DragonWing_GetRequestString(nullptr, t[1]),
                                  cLanguage::item_CrystalBean_RequestUse(&bean, t[2]),
                                  cLanguage::reward_Get(&reward, t[3])};
    // The prompt receives only the place. Its fare of 2000 is fixed in the text builder, and the
    // coin's name comes from the currency record set in the fixture. A place without a language
    // record leaves the discovery text ending after its opening words.
    expectAll({
        {"wing", bodies[0], "使用" + wing.getName_WithQuantity(1) + "返回你的血池?"},
        {"wing title", t[0], "使用物品"},
        {"no wing", bodies[1], "使用龙之翼返回你的血池?"},
        {"bean", bodies[2], "使用" + bean.getName_WithQuantity(1) + "以满血量重生到当前位置?"},
        {"bean title", t[2], "重生"},
        {"reward", bodies[3],
         "你获得了一个奖励!<br><br>" + reward.getName() + "<br><br>请打开'玩家菜单'选择并领取奖励"},
        {"reward title", t[3], "获得奖励!"},
        {"short reward", cLanguage::reward_GetShort(&reward), "你获得了奖励!"},
        {"bad status", cLanguage::status_Got(&poison), "虚弱状态: '" + cTextCol::skillName("中毒") + "'"},
        {"good status", cLanguage::status_Got(&haste), "增益状态: '" + cTextCol::skillName("迅捷") + "'"},
        {"status row by its id", cLanguage::status_Got(&bleeding), "虚弱状态: '" + cTextCol::skillName("流血") + "'"},
        {"ammo of someone", cLanguage::item_NoAmmo(&archer, 13), cTextCol::red("Ana缺少Arrow弹药!")},
        {"discover", cLanguage::poi_Discover(&cave), "你发现了 " + cTextCol::red("洞穴")},
        {"discover without a record", cLanguage::poi_Discover(&plain), "你发现了 "},
        {"fare is fixed", cLanguage::fastTravel_Prompt(&cave),
         "快速旅行到" + cTextCol::red("洞穴") + "?<br><br>这将花费 " + mGold.getName_WithQuantity(2000)},
    });
    // The row above builds its expected text with the same quantity function and would follow any
    // change in it, so the thousands separator is checked on its own.
    EXPECT_NE(cLanguage::fastTravel_Prompt(&cave).find("x2,000"), std::string::npos);
    // The checks below read the entries by position, so the log is set up right before the call
    // that writes to it.
    cVisualLogManager::init();
    cLanguage::fastTravel_Spent_VisualLog(&mGold, 2000, &cave);
    // Newest first: the arrival line is on top of the fare.
    EXPECT_EQ(cVisualLogManager::mData[0].mText, "快速旅行到了" + cTextCol::red("洞穴"));
    // The fare is in second place because it was logged before the arrival. Its amount is the 2000
    // passed in by the caller, unlike in the prompt.
    EXPECT_EQ(cVisualLogManager::mData[1].mText, "你花费了" + mGold.getName_WithQuantity(2000));
}

// The first half checks messages about a creature's party record, the second those about a
// companion as an entity in the world.
TEST_F(GameRecordTextsTest, CreaturePartyAndCompanionMessages) {
    cCreatureParty wolf(nullptr);
    wolf.mName = "Wolf";
    wolf.mLevel = 12;
    cEntity wolfBody;
    // Removal from the party is asked for with the entity and not the record, so the name has to
    // be reachable through this link.
    wolfBody.mCreaturePartyData = &wolf;
    cItemData stone;
    stone.mItemName = "变形石";
    // One output title for each call that writes one. Several are filled and read within the same
    // table below.
    std::string t[8];
    // 0.5 is the share of strength that is kept, shown as 50%, and 1.25 is a bonus factor, shown
    // as +25%. A factor of 1.0 adds nothing, and the bonus is then left out of the text.
    const std::string morph = cLanguage::creature_UseMorphStonePrompt(&wolf, &stone, 0.5f, 1.25f, t[0]);
    const std::string flat = cLanguage::creature_UseMorphStonePrompt(&wolf, &stone, 0.5f, 1.0f, t[1]);
    // Hard mode is on for this one call. It lowers the kept share from 50% to 30% and leaves the
    // bonus at +25%. The flag goes back at once so that the other messages are built in the normal
    // mode.
    cGameSettings::MODE_HARDMODE = true;
    const std::string hard = cLanguage::creature_UseMorphStonePrompt(&wolf, &stone, 0.5f, 1.25f, t[2]);
    cGameSettings::MODE_HARDMODE = false;
    // Builds the long morph sentence from its two variable parts, so the three variants differ
    // only in the kept share and the bonus.
    auto morphText = [&](const std::string& kept, const std::string& bonus) {
        return "使用" + stone.getName() + "到Wolf?<br><br>这将重置Wolf的等级到1级,但魔物会继承" + cTextCol::blue(kept) +
               bonus + "的战斗能力和已获取的属性点(物品提供的属性点将保留)。";
    };
    // The order of rows matters: the row that fills t[3] must stand before the row that reads it,
    // and the same goes for the later titles. A braced list is evaluated from left to right, so
    // this order is reliable.
    expectAll({
        {"morph", morph, morphText("50%", cTextCol::gold(" +25%"))},
        {"morph title", t[0], "变形石"},
        {"morph without bonus", flat, morphText("50%", "")},
        {"morph in hard mode", hard, morphText("30%", cTextCol::gold(" +25%"))},
        {"levelled", cLanguage::creature_LeveledUp(&wolf), "Wolf达到了等级12"},
        {"died", cLanguage::creature_Died(&wolf), cTextCol::red("Wolf已死亡!")},
        {"revived", cLanguage::creature_Revived(&wolf), cTextCol::green("Wolf已经复活了!")},
        {"added", cLanguage::creature_AddToPartyConfirmed(&wolf, t[3]), "Wolf已添加到你的当前队伍!"},
        {"added title", t[3], "分配魔物"},
        {"remove", cLanguage::creature_RemoveFromParty(&wolfBody, t[4]),
         "你确定要将Wolf从你的队伍中移至仓库吗?<br><br>你之后随时可以将Wolf取回队伍"},
        {"delete", cLanguage::creature_PermaDelete(&wolf, t[5]),
         "你确定要永久删除Wolf吗?<br><br>这个操作不可逆,这个魔物将永远消失。"},
        {"delete title", t[5], "删除魔物"},
        {"attribute", cLanguage::creature_AddAttributePointFromItem(&wolf, 4, t[6]),
         "Wolf的" + cLanguage::ATTRIBUTE_NAME_LONG_COL_QUOTES[4] + "上升!"},
        {"attribute title", t[6], "魔物强化"},
        {"morphed", cLanguage::creature_UseMorphStoneComplete(&wolf, t[7]),
         "Wolf已成功变形并重置到1级!<br><br>反复使用将魔物重置到1级,将使其变得更强。"},
    });

    cEntity ana;
    ana.setAsPlayer();
    ana.mPlayerData->mPlayerName = "Ana";
    cPlayer seat{0};
    // Ties the companion to one seat, which is what lets the status text tell the player in
    // control from another one.
    ana.mControlledByPlayer = &seat;
    cCreatureParty captured(nullptr);
    std::string title;
    // One state of the companion, and whether the player who asks is the one controlling it.
    struct Status {
        const char* what;
        int state;
        bool dead, controlled;
        std::string want;
    };
    // Death is looked at before the waiting state, so a dead companion reads 死亡 both in the party
    // and while waiting on the map. A living one in the party reads 存活, unless the asking player
    // controls it, in which case it reads 控制中.
    const Status statuses[] = {
        {"controlled", cPlayerData::STATE_ACTIVE_IN_PARTY, false, true, "\nAna: " + cTextCol::gold("控制中")},
        {"alive", cPlayerData::STATE_ACTIVE_IN_PARTY, false, false, "\nAna: " + cTextCol::green("存活")},
        {"dead in party", cPlayerData::STATE_ACTIVE_IN_PARTY, true, false, "\nAna: " + cTextCol::red("死亡")},
        {"dead and waiting", cPlayerData::STATE_WAITING_ON_MAP, true, false, "\nAna: " + cTextCol::red("死亡")},
        {"waiting", cPlayerData::STATE_WAITING_ON_MAP, false, false, "\nAna: 等待中"},
        {"benched", cPlayerData::STATE_BENCHED_AND_HIDDEN, false, false, "\nAna: 不活动"},
    };
    for (const Status& s : statuses) {
        // The same entity is used for every row, so state and death are both written each time and
        // nothing is left from the row before.
        ana.mPlayerData->mPlayerState = s.state;
        ana.mIsDead = s.dead;
        cPlayer other{1};
        // The companion stays tied to its seat throughout; a row counts as not controlled because
        // a different player asks.
        EXPECT_EQ(cLanguage::COMPANION_STATUS(&ana, s.controlled ? &seat : &other), s.want) << s.what;
    }
    // Both capture messages write to the same title, and the row that checks it stands between
    // them, so it sees the value from the first call. The last argument sends the creature to
    // storage instead of the party.
    expectAll({
        {"switch", cLanguage::COMPANION_SWITCH_SUCCESS(&ana), "已切换到 '" + cTextCol::gold("Ana") + "'"},
        {"companion revived", cLanguage::companion_Revived(ana.mPlayerData), cTextCol::green("Ana已经复活了!")},
        {"captured to party", cLanguage::creature_CapturedFully_AndAddedToParty(&ana, title, false),
         "Ana已加入你的队伍!<br>你可以重命名该魔物,在魔物子菜单你可以进行管理"},
        {"captured title", title, "魔物已捕获!"},
        {"captured to storage", cLanguage::creature_CapturedFully_AndAddedToParty(&ana, title, true),
         "Ana已发送到仓库,魔物队伍已满!<br>你可以在魔物队伍菜单访问这个魔物。"},
    });
}

// Gains are cut to whole numbers but never shown below one: 0.4 gives +1, the orb's 0.2 gives 1,
// and 1500.7 gives +1500 without a thousands separator.
TEST_F(GameRecordTextsTest, SkillExperienceQuotesTheQuotedName) {
    cSkillData stealth;
    stealth.mLanguage = &cLanguage::SKILL_LANGUAGE[36];
    // The name is used just as the record returns it, with any markup it carries. The gain texts
    // put single quotes around it, and the orb text does not.
    const std::string name = stealth.getName();
    cEntity ana;
    ana.setAsPlayer();
    ana.mPlayerData->mPlayerName = "Ana";
    // The message for another player starts with that player's name. Without an entity it falls
    // back to the plain gain text, so the two calls are compared with each other.
    expectAll({
        {"at least one", cLanguage::skill_Experience_GainGeneric(&stealth, 0.4f), "获得 +1 '" + name + "' 经验值"},
        {"no grouping", cLanguage::skill_Experience_GainGeneric(&stealth, 1500.7f), "获得 +1500 '" + name + "' 经验值"},
        {"other player", cLanguage::skill_Experience_GainGeneric_OtherPlayer(&ana, &stealth, 2.0f),
         "Ana获得 +2 '" + name + "' 经验值"},
        {"no entity", cLanguage::skill_Experience_GainGeneric_OtherPlayer(nullptr, &stealth, 2.0f),
         cLanguage::skill_Experience_GainGeneric(&stealth, 2.0f)},
        {"orb", cLanguage::skill_Experience_GetTextFromOrb(&stealth, 0.2f), "获得 1 " + name + "经验从法球"},
    });
}
