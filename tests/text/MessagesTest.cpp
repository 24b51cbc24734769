/*
 * Pins the exact wording of the cLanguage text builders, mostly by comparing whole strings with
 * ones assembled from the same item names and colour helpers. A fixture fills the text tables and
 * prepares a fish stack and a wolf for the tests to pass in. Builders that also produce a window
 * title write it through a string argument, so body and title are checked as a pair. The last test
 * covers ammo slots that have no name, where a fallback word and a single log line are expected.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/cTextCol.h"
#include "entities/cEntityData.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "support/LogCapture.h"
#include "text/cLanguage.h"

namespace {

class MessagesTest : public ::testing::Test {
protected:
    cItemData mFish;
    // Starts with no item data because SetUp() links it to mFish. Both are members of one fixture,
    // so the borrowed pointer stays valid for the whole test.
    cItem mFishItem{nullptr, 0};
    cEntityData mWolf;
    void SetUp() override {
        cLanguage::init();
        mFish.mItemName = "鲑鱼";
        mFishItem.mItemData = &mFish;
        mWolf.mName = "狼";
    }
};

struct Case {
    const char* what;
    std::string got, want;
};

} // namespace

TEST_F(MessagesTest, BuildersWordTheirCases) {
    const std::string fish = mFish.getName();
    // -1000 names the stack's own quantity; any other override is named as given.
    mFishItem.mQuantity = 25;
    // The builders run while this array is being filled, so mQuantity has to be 25 before it. Fish
    // sizes are rounded to one decimal, 30.04 to 30.0 and 80.26 to 80.3, whereas experience drops
    // its fraction toward zero: 1500.9 gives 1,500 and -1234.5 gives -1,234. The death message
    // cuts its number the same way but writes 1500 without a comma.
    const Case cases[] = {
        {"got stack", cLanguage::item_Got(&mFishItem, -1000, true), "获得 " + mFish.getName_WithQuantity(25)},
        {"got override", cLanguage::item_Got(&mFishItem, 3, false), "获得 " + mFish.getName_WithQuantity(3)},
        {"picked up stack", cLanguage::item_Got_PickedUp(&mFishItem, -1000, false),
         "拾取 " + mFish.getName_WithQuantity(25)},
        {"picked up override", cLanguage::item_Got_PickedUp(&mFishItem, 1200, true),
         "拾取 " + mFish.getName_WithQuantity(1200)},
        {"trap", cLanguage::item_PlacedAsTrap(&mFish), "放置" + fish + "于地面"},
        {"identifying", cLanguage::item_Identifying_Description(&mFishItem), "正在检查" + fish + "的属性..."},
        {"identified", cLanguage::item_Identifying_Complete(&mFishItem), "\n" + fish + "\n的鉴定已完成!"},
        {"null item", cLanguage::item_Identifying_Complete(nullptr), "\n未知\n的鉴定已完成!"},
        {"arrows", cLanguage::item_NoAmmo(13), cTextCol::red("No Arrow弹药!")},
        {"bolts", cLanguage::item_NoAmmo(14), cTextCol::red("No 弩箭弹药!")},
        {"locked", cLanguage::EQUIP_CANTEQUIP_LOCKED_LONG(&mFish), "无法装备" + fish + "!"},
        {"fish", cLanguage::FISHING_COMPLETE(&mFish, 30.04f, false, false), "你抓到了" + fish + "!\n\n尺寸: 30.0cm"},
        {"small fish", cLanguage::FISHING_COMPLETE(&mFish, 0.5f, false, false), "你抓到了" + fish + "!\n\n尺寸: 0.5cm"},
        {"record", cLanguage::FISHING_COMPLETE(&mFish, 12.0f, true, false),
         "你抓到了" + fish + "!\n\n尺寸: 12.0cm - " + cTextCol::gold("新纪录!")},
        {"huge", cLanguage::FISHING_COMPLETE(&mFish, 80.26f, false, true),
         "你抓到了" + fish + "!\n\n" + cTextCol::gold("它太大了!") + " 大小: 80.3cm"},
        {"huge record", cLanguage::FISHING_COMPLETE(&mFish, 80.0f, true, true),
         "你抓到了" + fish + "!\n\n" + cTextCol::gold("它太大了!") + " 大小: 80.0cm - " + cTextCol::gold("新纪录!")},
        {"reward", cLanguage::reward_GetShort(nullptr), "你获得了奖励!"},
        {"trap failed", cLanguage::creature_CaptureTrapFailed(&mWolf), cTextCol::red("狼打破了你的圈套,无法被安抚!")},
        {"trap held", cLanguage::creature_CaptureTrapSuccess(&mWolf), cTextCol::green("狼已成果安抚!")},
        {"morph level", cLanguage::creature_UseMorphStoneMinLevelNotMet(),
         "无法使用变形石!<br><br>魔物必须达到等级90才能使用变形石!"},
        {"orb", cLanguage::experience_GetTextFromOrb(1500.9f), "获得 1,500经验从法球"},
        {"orb negative", cLanguage::experience_GetTextFromOrb(-1234.5f), "获得 -1,234经验从法球"},
        {"orb nan", cLanguage::experience_GetTextFromOrb(NAN), "获得 0经验从法球"},
        {"level", cLanguage::LEVEL_UP(7), "达到等级 7!"},
        {"lost", cLanguage::EXPERIENCE_LOST_FROMDEATH(1500.9f), cTextCol::red("你失去了1500经验!")},
        {"lost negative", cLanguage::EXPERIENCE_LOST_FROMDEATH(-2.7f), cTextCol::red("你失去了-2经验!")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

TEST_F(MessagesTest, MessageBoxBuildersSetTheirTitle) {
    struct TitleCase {
        const char* what;
        std::string body, title, wantBody, wantTitle;
    };
    // One title string per builder: t[0] to t[6] for the table, t[7] for the call after it. Braced
    // initialisers are evaluated left to right, so a builder has filled its string before the next
    // initialiser copies it into title. With title ahead of body in the struct, the copy would be
    // taken too early.
    std::string t[8];
    const TitleCase cases[] = {
        {"bean", cLanguage::item_CrystalBean_CannotUse(&mFish, t[0]), t[0],
         "你无法使用" + mFish.getName() + ",当你活着的时候!\n\n角色死亡后会被提示是否使用。", "无法使用物品"},
        {"no bean", cLanguage::item_CrystalBean_CannotUse(nullptr, t[1]), t[1],
         "你无法使用水晶豆,当你活着的时候!\n\n角色死亡后会被提示是否使用。", "无法使用物品"},
        {"gems", cLanguage::CRAFT_ENCHANTMENT_WARNING_TOOMANYGEMS(1234, t[2]), t[2],
         "警告 - 你选择的能量宝石太多了! 只有第一个1234能量宝石可使用。\n你是否需要继续附魔?", "警告"},
        {"force kill", cLanguage::GUI_MESSAGE_FORCEKILL(t[3]), t[3], "你确定要自杀然后返回到血池?", "重生"},
        {"command", cLanguage::COMMAND_PROMPT_DESCRIPTION(t[4]), t[4], "请输入一个游戏命令:", "命令行"},
        {"experience", cLanguage::EXPERIENCE_GAINED_MESSAGE(1500.0f, t[5]), t[5], "你获得了1,500经验!", "获取到经验"},
        {"forfeit", cLanguage::CARDGAME_FORFEIT(t[6]), t[6],
         "现在退出将放弃比赛,你将失去一张牌给对手。\n\n你确定要放弃并退出吗?", "放弃比赛"},
    };
    for (const TitleCase& c : cases) {
        EXPECT_EQ(c.body, c.wantBody) << c.what;
        EXPECT_EQ(c.title, c.wantTitle) << c.what;
    }
    const std::string review = cLanguage::REVIEW_BEG(1234, t[7]);
    EXPECT_EQ(t[7], "Sorry to interupt");
    const std::string tail = "\n\nThank you! This message will show \"1234\" more times.";
    // Stops the test if the text is no longer than its expected ending; in a shorter text the
    // unsigned subtraction below would wrap and substr() would throw.
    ASSERT_GT(review.size(), tail.size());
    EXPECT_EQ(review.substr(review.size() - tail.size()), tail);
}

TEST_F(MessagesTest, AnUnknownSlotIsLoggedAndNamedUnknown) {
    for (int slot : {-1, 22, 1000}) {
        // A new capture for each slot keeps the expected count at one. A capture shared by the
        // loop would already hold two lines at the second slot.
        testsupport::LogCapture log;
        EXPECT_EQ(cLanguage::item_NoAmmo(slot), cTextCol::red("No 未知弹药!"));
        EXPECT_EQ(log.lines.size(), 1u) << slot;
    }
}
