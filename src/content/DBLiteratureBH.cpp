/*
 * Fills the table of readable texts, 112 rows of signs and books, in one pass whose order fixes
 * the row numbers. Small helpers wrap page lists, tag placeholder text and turn table pointers
 * into names; crSign, crBook and crPlaceholderBook then hand each row to cr with mTotal as its
 * index. Some pages are put together from item, place, character and language names, so those have
 * to be loaded before this table. Along the way the pointers to the quest log, card and companion
 * books are set.
 */
#include "content/DBLiteratureBH.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "core/cUtil.h"
#include "entities/cCharacterData.h"
#include "items/cItemData.h"
#include "story/cPOIData.h"
#include "text/cLanguage.h"

namespace {
using Pages = std::vector<std::string>;

// Taking the list by value lets callers write the pages in braces; it is then moved into the heap
// vector that crBook takes over. An empty list gives an empty vector, which differs from the null
// array the quest log row gets.
std::unique_ptr<Pages> pages(Pages p) {
    return std::make_unique<Pages>(std::move(p));
}

// Placeholder wording until the writers' texts come: every text names its row (and page), so a tester can tell
// which row is on show.
std::string tag(int rowIn) {
    return "[书 " + std::to_string(rowIn) + "]";
}
std::string pageTag(int rowIn, int pageIn) {
    return "[书 " + std::to_string(rowIn) + " · 第" + std::to_string(pageIn) + "页]";
}

// A null record becomes an empty name, so a page whose character is not loaded yet is built with a
// gap in its sentence instead of reading through a null pointer. placeName and itemName follow the
// same rule.
std::string charName(const cCharacterData* c) {
    return c ? c->getName() : std::string();
}
std::string placeName(const cPOIData* p) {
    return p ? p->getName() : std::string();
}
std::string itemName(const cItemData* i) {
    return i ? i->getName() : std::string();
}

std::string codeTimes(int nIn) {
    std::string s;
    // The space goes in front of each code but the first, so nIn = 3 gives three codes with two
    // spaces between them and none at the ends; 0 gives an empty string.
    for (int i = 0; i < nIn; i++) s += (i ? " " : "") + std::string(DBLiterature::CODE_PLAYERNAME);
    return s;
}
} // namespace

DBLiteratureBH::DBLiteratureBH() {
    mInstance = this;
}

// A book keeps its text in the page array and leaves the single text empty, the reverse of crSign.
// Ownership of the array moves on to cr, so the caller's pointer is null afterwards.
cLiteratureData* DBLiteratureBH::crBook(int indexIn, int, const std::string& titleIn,
                                        std::unique_ptr<std::vector<std::string>> textArrayIn) {
    return cr(indexIn, TYPE_BOOK, GUI_CONTEXT_BOOK, titleIn, "", std::move(textArrayIn));
}

void DBLiteratureBH::crSign(const std::string& titleIn, const std::string& textIn) {
    // mTotal is read for both the index and the tag before cr runs, so the two agree: the first
    // sign is row 0 and its text starts with [书 0].
    cr(mTotal, TYPE_SIGN, GUI_CONTEXT_SIGN_WOOD, titleIn, tag(mTotal) + " " + textIn, nullptr);
}

void DBLiteratureBH::crPlaceholderBook(const std::string& titleIn, int pageCountIn) {
    auto p = pages({});
    // No row is made inside the loop, so mTotal stays the number of the book about to be created.
    // Pages count from 1: row 9 gets "[书 9 · 第1页] 教程 #1" and then the same with 第2页.
    for (int i = 1; i <= pageCountIn; i++) p->push_back(pageTag(mTotal, i) + " " + titleIn);
    crBook(mTotal, GUI_CONTEXT_BOOK, titleIn, std::move(p));
}

void DBLiteratureBH::loadDatabase() {
    // A second run of the loading stages keeps the rows it built the first time.
    if (mTotal > 0) return;
    // ROW_COUNT matches what the calls below create, rows 0 to 111. Adding, removing or moving a
    // row shifts the number of those after it.
    setArraySize(ROW_COUNT);
    const std::string hours = "营业时间: 8 - 20";

    // 0 - 8: the first town.
    crSign("阿什维克", "欢迎来到阿什维克, <PLAYERNAME>! 旅行者请到广场的酒馆歇脚。");
    crSign("福迪厨房", hours);
    crSign("护甲 - 结实的... 护甲", hours);
    crSign("锋利的武器", hours);
    crSign("中型酒馆", hours);
    crSign("炼金术...!", hours);
    crSign("吓人的一切", hours);
    crSign("银行", hours);
    crSign("禁止通行", "此门只能从另一侧打开。");
    // 9 - 18: the tutorial books.
    for (const char* t : {"教程 #1", "教程 #2", "教程 #3", "教程 #4", "教程 #5", "教程 #8", "教程 #9", "教程 完结",
                          "教程 #7", "教程 #6"})
        crPlaceholderBook(t, 2);
    // 19 - 24.
    crSign("鲁比遗迹", "危险! 遗迹深处有怪物出没。");
    for (const char* t : {"渔夫 蒂姆", "里莱诺的魔法编织！", "努力工作，金属工作", "米兰德护甲", "考斯文木工"})
        crSign(t, hours);
    // 25 - 26: the fool's books, which only name their reader.
    crBook(mTotal, GUI_CONTEXT_BOOK, "愚人之书", pages({CODE_PLAYERNAME}));
    crBook(mTotal, GUI_CONTEXT_BOOK, "愚人之书", pages({codeTimes(3), codeTimes(5), codeTimes(3), codeTimes(6)}));
    // 27 - 49.
    for (int i = 0; i < 3; i++) crSign("谎言之屋", "出口就在这边。");
    crSign("科尔洞", "入口: 小心, 越往下越危险。");
    crSign("科尔洞", "过了这里就无法回头。");
    crSign("科尔洞", "你已经走完一半了。");
    crSign("科尔洞", "恭喜你到达了底部!");
    crSign("兰顿", "欢迎来到兰顿。");
    for (const char* t : {"金属加工", "武器店", "护甲店", "珠宝店", "渔场", "炼金术", "鲁登的厨房", "魔物商店",
                          "魔法编织"})
        crSign(t, hours);
    crSign("埃尔姆森", "欢迎来到埃尔姆森。");
    for (const char* t : {"护甲店", "武器店", "渔具店", "一般性补给", "珠宝店"})
        crSign(t, hours);
    // 50: what the companion can do.
    crPlaceholderBook("同伴已解锁", 6);
    // 51 - 68: the story books.
    const std::pair<const char*, int> stories[] = {
        {"悠闲之书", 8}, {"故事书", 7},   {"古老传说", 6}, {"妈妈的配方", 6}, {"鱼的低语", 7}, {"旧锄头", 8},
        {"铁砧自白", 6}, {"珠宝鉴定", 6}, {"魔物之声", 7}, {"巨响爆炸", 6},   {"咒语之声", 6}, {"敏捷之书", 6},
        {"防御之书", 6}, {"意志之书", 6}, {"让我升级!", 6}, {"破产之声", 6},  {"瓦切斯特的沉睡", 7},
        {"三位英雄", 6}};
    // Each pair is a title and its page count, so row 51 gets eight pages and row 68 gets six.
    for (const auto& [t, n] : stories) crPlaceholderBook(t, n);
    // 69 - 93: the towns further on.
    crSign("霍杜恩", "欢迎来到霍杜恩。");
    for (const char* t : {"库克里", "铁匠铺", "武器店", "护甲店", "魔法编织", "珠宝店", "炼金术士", "魔物商店",
                          "美味食品店", "渔场", "铁匠铺", "武器店", "护甲店", "珠宝店", "魔物商店", "炼金术士",
                          "魔法编织", "最佳肉铺", "库克里", "渔场", "铁匠铺", "护甲店", "魔物商店", "炼金术士"})
        crSign(t, hours);
    // 94 - 107: the books of the story, some with pages built from other tables.
    {
        // Holds the number of the row about to be made, here 94, so that the index and the four
        // page tags agree.
        const int r = mTotal;
        crBook(r, GUI_CONTEXT_BOOK, "卡牌斗士",
               pages({pageTag(r, 1) + " 你击败了所有的" + cLanguage::CARDGAME_NAME.getName_WithColor() + "玩家!",
                      pageTag(r, 2), pageTag(r, 3), pageTag(r, 4)}));
    }
    crPlaceholderBook("影杀", 2);
    crPlaceholderBook("暗影公会", 10);
    {
        // The item and place names are copied into the page text at this point. Since a later run
        // returns at the top, a name that changes afterwards does not reach these pages.
        const int r = mTotal;
        crBook(r, GUI_CONTEXT_BOOK, "冰霜守护者",
               pages({pageTag(r, 1) + " " + itemName(DBItemBH::rQuestItem_IceMainKey) + " 能打开 " +
                          placeName(DBPOIBH::rDungeon_BohlgulMountain) + " 的大门。",
                      pageTag(r, 2), pageTag(r, 3), pageTag(r, 4)}));
    }
    {
        const int r = mTotal;
        crBook(r, GUI_CONTEXT_BOOK, "埃西鲁",
               pages({pageTag(r, 1) + " " + placeName(DBPOIBH::rDungeon_ShadowOfRudira) + " 长眠于此: " +
                          charName(DBCharacterBH::rRudira),
                      pageTag(r, 2)}));
    }
    {
        const int r = mTotal;
        crBook(r, GUI_CONTEXT_BOOK, "恭喜",
               pages({pageTag(r, 1) + " " + charName(DBCharacterBH::rSireOfDeath) + " 被打败了, " +
                          cLanguage::CONTINENT_NAME.getName() + " 得救了。",
                      pageTag(r, 2) + " 回到 " + placeName(DBPOIBH::rSettlement_Ashwick) + " 看看吧。",
                      pageTag(r, 3), pageTag(r, 4)}));
    }
    // 100: filled by the quest log each time it opens.
    rQuestLogConstruct = crBook(mTotal, GUI_CONTEXT_BOOK, "任务日志", nullptr);
    // Looked up once for the three books that follow; it goes on the second of their three pages.
    const std::string serpent = charName(DBCharacterBH::rBoss_SerpentPit_Serpent_NhorDhag);
    for (const char* t : {"蛇...?", "蛇之道", "我就是蛇"}) {
        const int r = mTotal;
        crBook(r, GUI_CONTEXT_BOOK, t, pages({pageTag(r, 1), pageTag(r, 2) + " " + serpent, pageTag(r, 3)}));
    }
    crPlaceholderBook("我的最后一口气", 4);
    crPlaceholderBook("神奇的水", 2);
    {
        const int r = mTotal;
        // Both branches create exactly one row, 106, with two pages, so the rows after it keep
        // their numbers on either platform.
        if (cUtil::isMobile())
            crBook(r, GUI_CONTEXT_BOOK, "教程 #10",
                   pages({pageTag(r, 1) + " 沿着楼梯离开下水道。<br>走到楼梯上, 按下互动按钮。",
                          pageTag(r, 2) + " 楼梯会带你回到地面。"}));
        else
            crBook(r, GUI_CONTEXT_BOOK, "教程 #10",
                   pages({pageTag(r, 1) + " 接上第二个手柄, 按下开始键。<br>第二位玩家就会加入游戏。",
                          pageTag(r, 2) + " 再按一次返回键, 第二位玩家就会离开。"}));
    }
    {
        // These pages carry no tag, so r serves as the index alone. The figures are typed in here
        // and not read from the card game, so a change to its rules has to be repeated in this
        // text.
        const int r = mTotal;
        // The rules of a match as the table plays them, one rule a page.
        rTutorial_Card = crBook(
            r, GUI_CONTEXT_BOOK, "卡牌教程",
            pages({"开始比赛前, 请从你的卡牌中选择 " + std::to_string(9) + " 张组成牌组。",
                   "双方轮流出牌: 从你的牌组中选一张卡牌, 再把它放到桌上的一个卡槽里。每个卡槽最多叠放 3 张卡牌。",
                   "每张卡牌有三个数值: 左边的数值对着左边卡槽最上面的卡牌, 右边的数值对着右边的卡牌, "
                   "中间的数值对着它下面的那张卡牌。",
                   "放下的卡牌会和相邻卡槽里对手的卡牌比较相对的数值。数值大的一方获胜, 相同时放牌的一方获胜。"
                   "赢了, 对方的整叠卡牌都会变成你的颜色。",
                   "放在对手的卡牌上面时, 两张卡牌比较中间的数值。输了的话, 连你刚放下的卡牌在内, "
                   "整叠卡牌都会变成对手的颜色。",
                   "元素会加分: 火克土, 土克冰, 冰克火, 各加 3 点; 光克暗加 3 点; 暗对火、冰、土加 1 点; "
                   "有元素的卡牌对没有元素的卡牌加 2 点。",
                   "所有卡槽都放满时比赛结束。桌上显示你颜色的每张卡牌算 1 分, 分数高的一方获胜, 同分则为平局。",
                   "获胜的一方可以从对手的牌组中拿走一张在比赛中变成自己颜色的卡牌。"}));
    }
    // 108 - 110: rows nothing asks for.
    for (int i = 0; i < 3; i++) crBook(mTotal, GUI_CONTEXT_BOOK, "", nullptr);
    crPlaceholderBook("恭喜", 4);
    // Row 50 is the companion book made above, fetched by number because crPlaceholderBook returns
    // nothing. A row inserted before it would leave this pointer on a different text.
    rTutorial_Companion = getSafe(50);
    cUtil::log("Database literature BH loaded! Total=" + std::to_string(mTotal));
}
