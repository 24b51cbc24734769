// The game's 72 quests: their records, stage trees, texts and reward chains.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "content/DBAchievementBH.h"
#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBSkillBH.h"
#include "core/cUtil.h"
#include "entities/cCharacterData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "story/cPOIData.h"
#include "story/cQuestData.h"
#include "text/cLanguage.h"

namespace {
using Ptr = cAction::Ptr;
using C = DBCharacterBH;
using I = DBItemBH;
using P = DBPOIBH;
using Q = DBQuestBH;
using R = DBRecipeBH;
using S = DBSkillBH;
// One reward: wraps the chain built so far as its child.
using Step = std::function<Ptr(Ptr)>;

// These three numbers go unchanged to crSwitchProcess. Each is used by one quest: the camel's
// ending, the library's ending and the first stage of the shadow guild.
constexpr int SWITCH_CAMEL_STABLE = 647;
constexpr int SWITCH_LIBRARY_SECRETROOM = 651;
constexpr int SWITCH_SHADOWGUILD_BLOODSPAWN = 698;

// Chains run innermost first, so the reward listed first is nested deepest.
Ptr chain(std::initializer_list<Step> stepsInRunOrder) {
    // Starts null, so the first step gets no child. An empty list would therefore return null, the
    // same value a stage has when it is given no action.
    Ptr c;
    // Each pass hands the chain built so far to the next step. For {give(gold, 120), take(x, 15)}
    // the first pass yields give(gold, 120) with no child, and the second yields take(x, 15)
    // holding that give as its child.
    for (const Step& s : stepsInRunOrder)
        c = s(std::move(c));
    // The result is the outermost action, made by the last step listed. Since it owns the rest
    // through its children, a stage needs to keep just this one pointer.
    return c;
}
// Returns a recipe for an action, not the action itself, because the child is known only once
// chain calls the step. The pointer and the count are captured by value: the parameters are gone
// by then, and a capture by reference would dangle.
Step give(const cItemData* i, int n) {
    return [=](Ptr c) { return cAction::crItemGive(i, n, std::move(c)); };
}
// Mirrors give. The count is a positive number of items to remove, so take(x, 15) stands for a
// loss of 15 and no minus sign is used.
Step take(const cItemData* i, int n) {
    return [=](Ptr c) { return cAction::crItemTake(i, n, std::move(c)); };
}
// The false is the one difference from skillExpShown. The amount is not looked at here, so the
// choice between quiet and shown is made at each call.
Step skillExpQuiet(const cSkillData* s, float amount) {
    return [=](Ptr c) { return cAction::crSkillExp(s, amount, false, std::move(c)); };
}
// Larger lessons are announced to the player.
Step skillExpShown(const cSkillData* s, float amount) {
    // The true in third place asks for the announcement that skillExpQuiet leaves out; skill,
    // amount and child are passed on just as there.
    return [=](Ptr c) { return cAction::crSkillExp(s, amount, true, std::move(c)); };
}
Step playerExpAll(float amount) {
    return [=](Ptr c) { return cAction::crPlayerExp(amount, true, true, std::move(c)); };
}
Step recipe(const cRecipeData* r) {
    return [=](Ptr c) { return cAction::crUnlockRecipe(r, std::move(c)); };
}
// The sign of mod decides the direction: 0.14f raises the relationship after a small favour, while
// -0.45f lowers it after the insult. The values used below run from -0.5f to 1.0f.
Step relation(const cCharacterData* ch, float mod) {
    return [=](Ptr c) { return cAction::crCharacterRelationshipMod(ch, mod, std::move(c)); };
}
Step achievement(const cAchievementData* a) {
    return [=](Ptr c) { return cAction::crUnlockAchievement(a, std::move(c)); };
}
// Takes a bare number, so the compiler cannot tell a switch from any other int. Pass one of the
// SWITCH_ constants above.
Step switchProcess(int indexIn) {
    return [=](Ptr c) { return cAction::crSwitchProcess(indexIn, std::move(c)); };
}
// Builds the action through the cAction constructor directly, with the kind given by
// GAME_COMPANION_UNLOCK. The child still has to go in as the fourth argument, or rewards listed
// before this one would be lost from the chain.
Step companionUnlock() {
    return [](Ptr c) {
        return std::make_shared<cAction>(cActionManager::GAME_COMPANION_UNLOCK, 0, 0.0f, std::move(c), 0, 1.0f,
                                         nullptr);
    };
}

// A null character yields an empty string, so a quest text that names one gets a gap instead of a
// null dereference while the table is built. The next three helpers treat null the same way.
std::string charName(const cCharacterData* c) {
    return c ? c->getName() : std::string();
}
// Uses the dialogue form of the name, since the result is set into running sentences.
std::string placeName(const cPOIData* p) {
    return p ? p->getNameForDialogue() : std::string();
}
std::string itemName(const cItemData* i) {
    return i ? i->getName() : std::string();
}
// The form without quotes and colour, used for the side quests' titles. Their help texts use
// itemName, so the same item can look different in the title and in the text below it.
std::string itemPlain(const cItemData* i) {
    return i ? i->getName_NoQuotes_NoColor() : std::string();
}

// Appends stages one under the other; back() steps up so the next stage hangs beside the last.
class cStageBuilder {
public:
    // Starts at the quest record, so the first stage or ending added hangs directly under the
    // root. The builder only borrows the pointer; the record must outlive it.
    explicit cStageBuilder(cQuestData* questIn) : mLast(questIn) {}
    cQuestData* stage(int idIn, const std::string& titleIn, const std::string& textIn, cPOIData* targetIn,
                      Ptr actionIn = nullptr) {
        // The new node is handed over to the current one, which owns it from here on, and mLast
        // moves down to it. Calling stage(1) and then stage(2) thus gives root, 1, 2 in one line,
        // not two branches.
        mLast = mLast->addChild(targetIn, std::make_unique<cQuestData>(idIn, titleIn, textIn, std::move(actionIn)));
        return mLast;
    }
    // An ending takes no target. It also becomes mLast, just as a stage does, so a second ending
    // meant as an alternative needs back() first.
    cQuestData* complete(int idIn, const std::string& titleIn, const std::string& textIn, Ptr actionIn = nullptr) {
        mLast = mLast->addComplete(std::make_unique<cQuestData>(idIn, titleIn, textIn, std::move(actionIn)));
        return mLast;
    }
    // Goes up exactly one level, whatever kind of node was added last. At the root there is no
    // parent and the call changes nothing.
    void back() {
        if (mLast->mParentQuestData) mLast = mLast->mParentQuestData;
    }

private:
    // The node that the next stage or ending is hung under. It is borrowed from the tree and is
    // not null as long as the builder was given a real quest.
    cQuestData* mLast;
};

// "Name ×n", as the givers' own lines count what they ask for.
std::string counted(const cItemData* i, int n) {
    // For an item named X and n = 10 this gives "X ×10". For a null item the name is empty and
    // only " ×10" is left.
    return itemName(i) + " ×" + std::to_string(n);
}
// The title form of counted. A quest title repeats the number from its text, so a change of amount
// has to be made in both places, and in the take of the reward chain where there is one.
std::string countedPlain(const cItemData* i, int n) {
    return itemPlain(i) + " ×" + std::to_string(n);
}

} // namespace

// Builds the quests in index order: each block fills one record made earlier by createRows, then
// hangs its stages and endings under it. Names are joined into the texts here, so the item,
// character, place, skill and recipe tables have to be loaded before this runs.
void DBQuestBH::loadDatabase() {
    // Needed even though the constructor already did it: after a test has emptied the table the
    // pointers are null, and every cr below writes its quest through one of them.
    createRows();
    // A second run of the loading stages keeps the quests it built the first time.
    if (mTotal > 0) return;
    // 100 leaves room above the 72 quests built below. It comes before the first cr, and a table
    // grown past 100 quests would need a larger value here.
    setArraySize(100);
    // The static pointers are read at this moment and copied into the reward steps. Items replaced
    // later would not reach the chains built here.
    const cItemData* gold = I::rGold;
    const cItemData* bean = DBItem::mDefaultItemCrystalBean;
    const cSkillData* cooking = DBSkillBH::rCraft_Cooking;
    const cSkillData* alchemy = DBSkillBH::rCraft_Alchemy;
    // Read once and set into several texts as plain characters, so the language in force now
    // decides how the continent is named in them.
    const std::string continent = cLanguage::CONTINENT_NAME.getName();

    // 0: the main quest.
    {
        // The arguments are target, pointer, title, text, region and the hidden flag. The target
        // is Firlun while the region is null, so the map has a place to show but the main quest is
        // counted for no town.
        cQuestData* q = cr(P::rSettlement_Firlun, rMainQuest, "抵达费伦",
                           charName(C::rAshwick_Ghenril) + " 让你前往 " + placeName(P::rSettlement_Firlun) + ", 与 " +
                               charName(C::rFirlun_Estelene) + " 商议调查的事。<br>费伦位于 " +
                               placeName(P::rSettlement_Ashwick) + " 的西北方。",
                           nullptr, false);
        const std::string rudira = charName(C::rRudira);
        // All ten stages hang in a single line under q, because back() is not called in this
        // block.
        cStageBuilder b(q);
        // Stage ids are what a save keeps for the current node, with 0 standing for the record
        // itself. That is why they start at 1, and why renumbering a released quest would make a
        // save resume at another stage.
        b.stage(1, "艾尔姆森的幽灵",
                charName(C::rFirlun_Estelene) + " 让你去东边调查出现在 " + placeName(P::rSettlement_Elmson) +
                    " 的幽灵。",
                P::rSettlement_Elmson);
        // The chain on a stage runs when that stage is reached, so these rewards pay for the stage
        // before it: the trip to Elmson is rewarded on the stage that sends the player on to
        // Rhunden.
        b.stage(2, "兰顿之旅",
                charName(C::rElmson_Rasirth) + " 让你去 " + placeName(P::rSettlement_Rhunden) + " 询问长老 " +
                    charName(C::rRhunden_Senrilh) + " 如何到达洛维克城堡。",
                P::rSettlement_Rhunden,
                chain({relation(C::rAshwick_Ghenril, 0.5f), give(I::rHealth_M, 30), give(I::rSpawnPortalStone, 2),
                       give(bean, 1)}));
        // Ghenril's relationship is raised by 0.5f here, as in stages 2 and 5, three steps in all.
        // The potions grow with the journey, from 30 rHealth_M in the stage before to 15 rHealth_L
        // here.
        b.stage(3, "前往洛维克城堡",
                charName(C::rRhunden_Senrilh) + " 很担心 " + charName(C::rLorwyck_KingLorwyck) +
                    "; 替村民们去见国王吧。",
                P::rSettlement_LorwyckCastle,
                chain({relation(C::rAshwick_Ghenril, 0.5f), give(I::rBlackFeather, 1), give(I::rHealth_L, 15),
                       give(I::rElixer_M, 10), give(bean, 1)}));
        // The achievement for reaching Lorwyck sits on the stage that sends the player away from
        // it, which follows the same rule: reaching stage 4 is the proof that stage 3 is over.
        b.stage(4, "冰霜城门?",
                "关于 " + rudira + " 的可怕真相: 死亡威胁着 " + continent + "。前往 " +
                    placeName(P::rSettlement_Coulstell) + " 打听冰霜城门的事。",
                P::rSettlement_Coulstell, chain({achievement(DBAchievementBH::aMainQuest_ReachedLorwyck)}));
        b.stage(5, "寻找钥匙",
                placeName(P::rSettlement_Coulstell) + " 的长老说 " + itemName(I::rQuestItem_IceMainKey) + " 就在 " +
                    placeName(P::rDungeon_HalstormCastle) + " 的城墙之内, 那是个危险的地方。",
                P::rDungeon_HalstormCastle,
                chain({relation(C::rAshwick_Ghenril, 0.5f), give(I::rElixer_L, 10), give(I::rHealth_L, 25),
                       give(I::rScroll_End, 3), give(I::rSpawnPortalStone, 2)}));
        // The title uses the plain item name, because the text of a title joins it directly to
        // other words. The achievement marks the castle of stage 5 as done.
        b.stage(6, itemPlain(I::rQuestItem_IceMainKey) + "找到了!",
                "这把钥匙能打开 " + placeName(P::rDungeon_BohlgulMountain) + "; 然后前往 " +
                    placeName(P::rDungeon_ShadowOfRudira) + "。",
                P::rDungeon_ShadowOfRudira, chain({achievement(DBAchievementBH::aMainQuest_HalstormCastle)}));
        // Stages 7, 8 and 9 pass no action, so their pointer stays null and reaching them pays
        // nothing; the next reward waits in the ending.
        b.stage(7, "追击" + rudira,
                rudira + " 已经苏醒, 想要杀死国王。他在 " + placeName(P::rDungeon_ScornOfHell) + ", 钥匙在 " +
                    placeName(P::rDungeon_HollowMountain) + "。",
                P::rDungeon_ScornOfHell);
        b.stage(8, rudira + "被干掉了", rudira + " 被消灭了; 去和国王谈谈。", P::rSettlement_LorwyckCastle);
        b.stage(9, "亡灵帝君",
                "国王的计划让你成了牺牲品, " + continent + " 的生命消失了。跟随 " + charName(C::rSireOfDeath) +
                    " 进入 " + placeName(P::rDungeon_Gauntlet) + "。",
                P::rDungeon_Gauntlet);
        // <PLAYERNAME> is put into the title as literal characters and must be kept spelled
        // exactly so; nothing in this function replaces it.
        b.complete(10, "<PLAYERNAME>, " + continent + "的冠军",
                   charName(C::rSireOfDeath) + " 被打败了, " + continent + " 得救了; " +
                       charName(C::rRudira_Spirit_GhostAtEndgame) + " 和大地一同复苏。",
                   chain({achievement(DBAchievementBH::aMainQuest_Complete), give(I::rAmuletOfForgottenVellmoor, 1)}));
    }
    // 1: cooking with Foddy.
    {
        cQuestData* q = cr(P::rSettlement_Ashwick, rAshwick_Foddy_Food, "做一顿饭",
                           charName(C::rAshwick_Foddy) + " 想要 " + placeName(P::rDungeon_AshwickSewer) + " 里的 " +
                               itemName(I::rQuestItem_SpecialIngredients) + "。问问 " +
                               charName(C::rAshwick_MediumJohn) + " 怎么进入下水道。",
                           P::rSettlement_Ashwick, false);
        // The key is handed out in stage 1 and taken back in stage 2, so it exists only while the
        // player is on the way to the ingredients.
        cStageBuilder b(q);
        b.stage(1, "和" + charName(C::rAshwick_MediumJohn), "他给了你下水道的钥匙。", P::rSettlement_Ashwick,
                chain({give(I::rQuestItem_AshwickSewerKey, 1)}));
        // Taking the key here matches the text, which says that the sewer door has locked behind
        // the player.
        b.stage(2, "找到了" + itemName(I::rQuestItem_SpecialIngredients), "下水道的门在你身后锁上了。",
                P::rDungeon_AshwickSewer, chain({take(I::rQuestItem_AshwickSewerKey, 1)}));
        b.stage(3, "回到" + charName(C::rAshwick_Foddy), "把材料带回去。", P::rSettlement_Ashwick);
        // The ingredients leave the inventory together with the reward, not in stage 3, so the
        // player still carries them on the way back to Foddy.
        b.complete(4, "做一顿饭!", "你们一起做了一顿饭。",
                   chain({relation(C::rAshwick_Foddy, 0.14f), give(I::rWater, 5), give(I::rCarrot, 5),
                          take(I::rQuestItem_SpecialIngredients, 1), recipe(R::rCooking_SmellyBroth),
                          skillExpQuiet(cooking, 100.0f)}));
    }
    // 2: the insult only changes how Foddy sees the player.
    {
        // The quest exists for its effect alone. It has no title or text to show, yet it needs a
        // record and an ending so that the insult can be marked as having happened.
        cQuestData* q = crHidden(rAshwick_Foddy_Insult);
        cStageBuilder(q).complete(1, "", "", chain({relation(C::rAshwick_Foddy, -0.45f)}));
    }
    // 3: stocking the tavern.
    {
        cQuestData* q =
            cr(P::rSettlement_Ashwick, rAshwick_MediumJohn_Food, "酒馆备货",
               "为 " + charName(C::rAshwick_MediumJohn) + " 的酒馆做 " + itemName(I::rCooking_SmellyBroth) + " ×10。",
               P::rSettlement_Ashwick, false);
        // The quest forks after stage 1: the player ends it either with the fried rat tails (2) or
        // with the salad (3).
        cStageBuilder b(q);
        b.stage(1, "备货完成,但是不够", "他现在还想要 " + itemName(I::rCooking_FriedRatTail) + " ×15。",
                P::rSettlement_Ashwick);
        // Becomes the current node, although it is an ending; without the back() that follows,
        // ending 3 would hang below it and not beside it.
        b.complete(2, "酒馆备货!", "酒馆的货备齐了。",
                   chain({relation(C::rAshwick_MediumJohn, 0.25f), give(gold, 120), take(I::rCooking_FriedRatTail, 15),
                          skillExpQuiet(cooking, 250.0f)}));
        b.back();
        // The harder dish pays more than ending 2 for the same count of 15: 650 gold against 120,
        // 500 cooking experience against 250, 0.4f against 0.25f, and a club on top.
        b.complete(3, "酒馆备货!", "你带来了 " + itemName(I::rCooking_FriedRatTailSalad) + " ×15。",
                   chain({give(I::rWood_HeavyClub, 1), give(gold, 650), relation(C::rAshwick_MediumJohn, 0.4f),
                          take(I::rCooking_FriedRatTailSalad, 15), skillExpQuiet(cooking, 500.0f)}));
    }
    // A side quest: its title names the task, its help text who asks it and where to look.
    const auto side = [&](cQuestData*& refIn, const std::string& titleIn, const std::string& textIn, cPOIData* regionIn,
                          bool hasTargetIn, Ptr startIn = nullptr) {
        // The region is always set, so the quest counts for its town, while the target is set only
        // when hasTargetIn is true. With false the quest belongs to the town but gives no place to
        // go to.
        cQuestData* q = cr(hasTargetIn ? regionIn : nullptr, refIn, titleIn, textIn, regionIn, false);
        // cr has no parameter for a starting action, so it is set afterwards. A quest without
        // startIn gets null here and does nothing on being taken.
        q->mAction_OnChecked = std::move(startIn);
        return q;
    };
    // A completing stage heads its page with the quest's title and the cry of a task done, as the written ones do.
    const auto doneTitle = [](const cQuestData* q) { return q->mTitle + "!"; };
    // The shared ending text of t1, t1With, oneT2 and paid. The lambdas capture it by reference,
    // so it has to live until the last quest is built.
    const std::string done = "任务完成。";
    // The quests told by their kind: one terminal stage paying a little gold, unless shaped otherwise.
    const auto t1 = [&](cQuestData* q) { cStageBuilder(q).complete(1, doneTitle(q), done, chain({give(gold, 100)})); };
    // The same, paying what the quest's giver promised.
    const auto t1With = [&](cQuestData* q, Ptr rewardIn) {
        // The ending gets id 1 because it is the only node under the record. The chain is moved
        // in, so each call needs one of its own.
        cStageBuilder(q).complete(1, doneTitle(q), done, std::move(rewardIn));
    };
    // Adds one stage between the record and the ending. The ending then has id 2 and pays 150
    // gold, where t1 pays 100.
    const auto oneT2 = [&](cQuestData* q, const std::string& stageTitleIn, const std::string& stageTextIn,
                           cPOIData* stageTargetIn) {
        cStageBuilder b(q);
        b.stage(1, stageTitleIn, stageTextIn, stageTargetIn);
        b.complete(2, doneTitle(q), done, chain({give(gold, 150)}));
    };
    // Short names for the towns. They are copies of the pointers, so the place table must have
    // filled them before this line.
    cPOIData* const ashwick = P::rSettlement_Ashwick;
    cPOIData* const firlun = P::rSettlement_Firlun;
    cPOIData* const elmson = P::rSettlement_Elmson;
    cPOIData* const rhunden = P::rSettlement_Rhunden;
    cPOIData* const raderer = P::rSettlement_Raderer;
    cPOIData* const lorwyck = P::rSettlement_LorwyckCastle;
    cPOIData* const coulstell = P::rSettlement_Coulstell;
    // 4 - 6: Ashwick.
    t1With(side(rAshwick_Charloenne, "驯服一只魔物",
                charName(C::rAshwick_Charloenne) + " 想看看你驯服的魔物。" + charName(C::rAshwick_Jospeth) +
                    " 的魔物商店里能学到怎么驯服。",
                ashwick, false),
           chain({give(I::rCreature_Food_Str, 2), give(I::rCreature_SnareTrap_S, 10)}));
    // The fee of 500 is the start action and is paid on taking the quest, before any lesson. The
    // ending then teaches the skill and the first potion recipe together, so the new skill has
    // something to make.
    t1With(side(rAshwick_WizardessJimeah_Alchemy, "学习炼金术",
                charName(C::rAshwick_WizardessJimeah) + " 收了学费, 要你带来 " + counted(I::rSnakeFang, 8) + "。",
                ashwick, false, chain({take(DBItem::mCurrencyItemData, 500)})),
           chain({skillExpQuiet(alchemy, 100.0f), recipe(R::rAlchemy_Potion_Health_S),
                  relation(C::rAshwick_WizardessJimeah, 0.14f)}));
    // The title uses countedPlain and the text counted with the same 10; the ending's title is
    // built from the quest's title with an exclamation mark added.
    t1(side(rAshwick_Blonir_SnakeSkin, "带来 " + countedPlain(I::rSnakeSkin_Green, 10),
            "清理西南边 " + placeName(P::rDungeon_SerpentPit) + " 的蛇, 给 " + charName(C::rAshwick_Blonir) + " 带来 " +
                counted(I::rSnakeSkin_Green, 10) + "。",
            ashwick, true));
    // 7 - 13: Firlun.
    // The Firlun lessons and tasks pay through their stages: what the teachers' lines promise, and the handed-in
    // things taken only where the teacher keeps them.
    t1With(side(rFirlun_Fithswin_OpenGate, "打开城门",
                charName(C::rFirlun_Fithswin) + " 被锁在了城门外; 从 " + placeName(P::rDungeon_LuppiRuins) +
                    " 绕进城, 从里面打开城门。",
                firlun, true),
           chain({give(gold, 42), give(I::rWood_helm, 1)}));
    {
        // The rod and the bait come with stage 1 and not with the ending, because the player needs
        // them to catch the fifteen fish.
        cQuestData* q =
            side(rFirlun_FishyTim_TeachFishing, "学习钓鱼",
                 charName(C::rFirlun_FishyTim) + " 教你钓鱼; 钓到 " + counted(I::rFish_Dirty, 15) + " 再回去找他。",
                 firlun, false);
        cStageBuilder b(q);
        b.stage(1, "第一根鱼竿", "去钓 " + counted(I::rFish_Dirty, 15) + "。", firlun,
                chain({skillExpQuiet(S::rCraft_Fishing, 100.0f), give(I::rFishingRod_Basic, 1),
                       give(I::rFishingBait_Bread, 20), relation(C::rFirlun_FishyTim, 0.14f)}));
        // The fifteen fish are taken and a better rod is given. The relationship step of 0.14f is
        // paid a second time, so the whole lesson gives 0.28f in steps.
        b.complete(
            2, doneTitle(q), done,
            chain({take(I::rFish_Dirty, 15), give(I::rFishingRod_Elm, 1), relation(C::rFirlun_FishyTim, 0.14f)}));
    }
    // The slate is taken because Hoppson keeps it. The recipe is handed over with eight ores and a
    // pickaxe, so the player starts the craft with material and a tool.
    t1With(side(rFirlun_Metalwork, "学习金属加工",
                charName(C::rFirlun_Hoppson) + " 想要埋在 " + placeName(P::rDungeon_FortHinuol) + " 深处的 " +
                    itemName(I::rQuestItem_SlateOfPoetry) + "。",
                firlun, false),
           chain({skillExpQuiet(S::rCraft_Smelting, 100.0f), take(I::rQuestItem_SlateOfPoetry, 1),
                  recipe(R::rSmithing_Ingot_Iron_S), give(I::rSmithing_Ore_Iron_S, 8), give(I::rPickaxe, 1),
                  relation(C::rFirlun_Hoppson, 0.34f)}));
    // Learning a spell first is a condition of the text only; nothing in this table tests it. The
    // ending pays with the first recipe and ten pieces of linen.
    t1With(side(rFirlun_MagicWeaving, "学习魔法编织",
                "先学会一个法术, 再回去找 " + charName(C::rFirlun_Rilleno) + " 学魔法编织。", firlun, false),
           chain({skillExpQuiet(S::rCraft_MagicWeaving, 100.0f), recipe(R::rSilk_Hat),
                  give(I::rMagicWeaving_Linen_S, 10), relation(C::rFirlun_Rilleno, 0.34f)}));
    {
        cQuestData* q = side(rFirlun_MagicSaw, itemPlain(I::rQuestItem_MagicSaw),
                             "把 " + itemName(I::rQuestItem_MagicSaw) + " 还给木匠 " + charName(C::rFirlun_Coswin) +
                                 ", 或者卖给他。",
                             firlun, true);
        // There is no middle stage: both endings hang directly under the record, and the player's
        // answer to the carpenter decides which one is set.
        cStageBuilder b(q);
        // Giving the saw back pays no gold but the full 1.0f of relationship, the largest step in
        // this table.
        b.complete(1, "归还锯子", "你把锯子还了回去。",
                   chain({take(I::rQuestItem_MagicSaw, 1), relation(C::rFirlun_Coswin, 1.0f)}));
        // Returns from ending 1 to the record, so that ending 2 becomes its sibling.
        b.back();
        // Both endings take the saw, since the carpenter has it either way. Selling brings 1500
        // gold and costs 0.5f of relationship.
        b.complete(2, "卖掉锯子", "你把锯子卖给了他。",
                   chain({take(I::rQuestItem_MagicSaw, 1), give(gold, 1500), relation(C::rFirlun_Coswin, -0.5f)}));
    }
    // The text sends the player to Hoppson for casting, which ties this lesson to the metalwork
    // one: the iron ingot recipe is taught there.
    t1With(side(rFirlun_ArmourSmithing, "学习护甲锻造",
                charName(C::rFirlun_Milland) + " 要你带来 " + counted(I::rSmithing_Ingot_Iron_S, 20) + "; 问问 " +
                    charName(C::rFirlun_Hoppson) + " 怎么铸锭。",
                firlun, false),
           chain({skillExpQuiet(S::rCraft_ArmourSmith, 100.0f), recipe(R::rIron_HalfHelm),
                  relation(C::rFirlun_Milland, 0.34f)}));
    t1With(side(rFirlun_Dornir_Goblin, "赶走哥布林",
                "去东北边的 " + placeName(P::rDungeon_GiirhunsDen) + " 打哥布林, 给 " + charName(C::rFirlun_Dornir) +
                    " 带来 " + counted(I::rGoblinEye, 20) + "。",
                firlun, true),
           chain({give(I::rGoblinCraft_Necklace, 1)}));
    // 14 - 22: Elmson.
    t1With(side(rElmson_GemmyLeGem, "学习珠宝加工",
                charName(C::rElmson_GemmyLeGem) + " 要你带来哥布林身上的 " + counted(I::rGoblinBlood, 25) + "。",
                elmson, false),
           chain({skillExpQuiet(S::rCraft_JewelSmith, 500.0f), recipe(R::rJewelery_Weapon_ElementAttack_Magical),
                  give(I::rJewelers_CrystalShard_S, 8), relation(C::rElmson_GemmyLeGem, 0.34f)}));
    // The amount of 15 stands in both the title and the text. The text also names Milland in
    // Firlun, so the player can find the lesson for the helmets he is asked to make.
    t1With(side(rElmson_Winholo, "打造 " + countedPlain(I::rIron_Helm, 15),
                "为 " + charName(C::rElmson_Winholo) + " 打造 " + counted(I::rIron_Helm, 15) + "; " +
                    placeName(firlun) + " 的 " + charName(C::rFirlun_Milland) + " 会教你锻造护甲。",
                elmson, true),
           chain({give(I::rJewelers_CrystalShard_S, 5), give(gold, 1000), give(I::rHeatedSnakeSkin, 1),
                  give(I::rSnakeLined_Cape, 1), relation(C::rElmson_Winholo, 0.34f)}));
    // The number 7 appears three times, in the title, in the text and in the take. They have to be
    // changed together, or the quest would ask for one amount and remove another.
    t1With(
        side(rElmson_Pleon, "钓来 " + countedPlain(I::rFish_Pike, 7),
             "给 " + charName(C::rElmson_Pleon) + " 钓来 " + counted(I::rFish_Pike, 7) + "; 看看钓鱼地图哪里能钓到。",
             elmson, true),
        chain({take(I::rFish_Pike, 7), give(gold, 1000), give(I::rFishingRod_Lucky, 1),
               relation(C::rElmson_Pleon, 0.34f)}));
    // The experience of 5000.0f is far above the 100.0f of the Firlun lessons, and the 25 scales
    // are handed over in return.
    t1With(side(rElmson_Mitten, "学习武器锻造",
                "去 " + placeName(P::rDungeon_PoisonMarsh) + " 给 " + charName(C::rElmson_Mitten) + " 带来 " +
                    counted(I::rHirnScale, 25) + "。",
                elmson, false),
           chain({take(I::rHirnScale, 25), recipe(R::rIron_Shard), skillExpQuiet(S::rCraft_WeaponSmith, 5000.0f),
                  give(gold, 1000), give(I::rSmithing_Ingot_Iron_S, 15), relation(C::rElmson_Mitten, 0.6f)}));
    t1With(side(rElmson_Vlendo, "找回失窃的货物",
                "强盗偷走了 " + charName(C::rElmson_Vlendo) + " 店里的所有货物; 把 " +
                    itemName(I::rQuestItem_StolenGoods) + " 找回来。",
                elmson, true),
           chain({take(I::rQuestItem_StolenGoods, 1), give(gold, 50), give(I::rScroll_Wis, 1), give(I::rScroll_Str, 1),
                  relation(C::rElmson_Vlendo, 0.34f)}));
    {
        cQuestData* q = side(rElmson_Esrell, "失踪的兄弟",
                             charName(C::rElmson_Esrell) + " 的兄弟在 " + placeName(P::rDungeon_YorgunMine) +
                                 " 的一次事故中失踪了; 去矿井里查明发生了什么。",
                             elmson, true);
        // Stage 1 is the shared point of the choice, and the two endings below hang under it side
        // by side.
        cStageBuilder b(q);
        b.stage(1, "两难的选择", "你知道了他兄弟的下落; 决定怎么告诉 " + charName(C::rElmson_Esrell) + "。", elmson);
        b.complete(2, "英雄的故事", "你告诉他, 他的兄弟死得像个英雄。",
                   chain({give(I::rFeathered_Wrap, 1), give(I::rSpawnPortalStone, 1), give(I::rOak_Wand, 1),
                          relation(C::rElmson_Esrell, 0.6f)}));
        // Steps up from ending 2 to stage 1, not to the record, so the truth can be told only
        // after the brother's fate is known.
        b.back();
        // Honesty costs 0.1f of relationship, while the kinder story gains 0.6f; the rewards
        // differ as well, so the choice matters beyond the text.
        b.complete(3, "残酷的真相", "你把真相告诉了他。",
                   chain({give(I::rFur_Belt, 1), give(I::rDragonWing, 2), give(I::rAlchemy_Catalyst_M, 10),
                          relation(C::rElmson_Esrell, -0.1f)}));
    }
    t1With(side(rElmson_Tonahd, "寻找 " + itemPlain(I::rQuestItem_SinrockArtifact),
                charName(C::rElmson_Tonahd) + " 在找 " + placeName(P::rDungeon_Sinrock) + " 废墟里的 " +
                    itemName(I::rQuestItem_SinrockArtifact) + "。",
                elmson, true),
           chain({take(I::rQuestItem_SinrockArtifact, 1), give(gold, 5000), give(I::rUnrottingFlesh, 1),
                  give(DBItem::mDefaultItemCrystalBean, 1), relation(C::rElmson_Tonahd, 0.6f)}));
    // 21: the stuffed toy, with its choice between the guild and the toy's owner.
    {
        const std::string toy = itemName(I::rQuestItem_StuffedToy);
        // Target and region are both Elmson, which is what side would do with hasTargetIn true.
        cQuestData* q = cr(elmson, rElmson_Deeslthin, itemPlain(I::rQuestItem_StuffedToy),
                           charName(C::rElmson_Deeslthin) + " 想要回 " + toy + ", 它是从 " +
                               charName(C::rElmson_Vlendo) + " 的店里被偷走的。",
                           elmson, false);
        cStageBuilder b(q);
        // Stages 1 to 4 carry no action. They lead from the note to the guild's stronghold, and
        // only the outcome pays.
        b.stage(1, "失窃的货物", "一张纸条说小偷是 " + charName(C::rShadowHeron) + "。", rhunden);
        b.stage(2, "暗影公会", "强盗躲在 " + placeName(rhunden) + " 南边的一座堡垒里。", P::rShadowGuild);
        b.stage(3, "艰难的选择", "你秘密加入了暗影公会, 必须告诉 " + charName(C::rElmson_Deeslthin) + " 玩具丢了。",
                elmson);
        b.stage(4, "欺诈之道", "回到暗影公会。", P::rShadowGuild);
        // Siding with the guild lowers Deeslthin's relationship by 0.5f and gives 10000 player
        // experience, a tenth of what returning the toy brings.
        b.complete(5, "暗影试炼", "你选择了暗影公会。",
                   chain({relation(C::rElmson_Deeslthin, -0.5f), playerExpAll(10000.0f)}));
        b.stage(6, "道德的胜利", "强盗被打败了, 玩具被夺了回来。", firlun,
                chain({take(gold, 15000), give(I::rQuestItem_StuffedToy, 1)}));
        // The toy is taken here because it goes back to its owner. The guild ending has no such
        // take, as the toy is not given to the player there.
        b.complete(7, "平静的风暴", "你把 " + toy + " 还给了它的主人。",
                   chain({relation(C::rElmson_Deeslthin, 0.6f), give(I::rDragonWing, 2), give(I::rCrystalBean, 2),
                          give(gold, 5000), take(I::rQuestItem_StuffedToy, 1), playerExpAll(100000.0f)}));
    }
    t1With(side(rElmson_Sanniyyh, "不死者崛起的证据",
                "传说不死者正在 " + placeName(P::rDungeon_Sinrock) + " 崛起; 给 " + charName(C::rElmson_Sanniyyh) +
                    " 带来 " + counted(I::rBoneBewitched, 10) + " 作为证据。",
                elmson, true),
           chain({give(I::rBoneAxe, 1), give(gold, 1300), give(I::rSpawnPortalStone, 3),
                  relation(C::rElmson_Sanniyyh, 0.6f)}));
    // 23 - 34: Rhunden. The hand-ins take what the player brought; the shows of skill, creatures and cards take
    // nothing.
    {
        using S = DBSkillBH;
        // Takes the steps in braces rather than a finished chain. The list lives only until the
        // call ends, which is enough because chain runs through it at once and keeps the actions,
        // not the list.
        const auto paid = [&](cQuestData* q, std::initializer_list<Step> rewardIn) {
            cStageBuilder(q).complete(1, doneTitle(q), done, chain(rewardIn));
        };
        // Hides the outer bean with the same pointer inside this block, so both names stand for
        // the same item.
        const cItemData* bean = DBItem::mDefaultItemCrystalBean;
        {
            cQuestData* q = side(rRhunden_SeasonySam, "送一份大餐",
                                 "做 " + counted(I::rCooking_RoastedMeatSpecial, 3) + ", 送到 " + placeName(raderer) +
                                     " 的 " + charName(C::rRaderer_Prylo) + " 那里。",
                                 rhunden, true);
            // The meal goes to a customer in Raderer and the pay is fetched in Rhunden, so the
            // quest needs a stage between the two.
            cStageBuilder b(q);
            // The customer in Raderer sets this stage when the dishes reach him.
            b.stage(1, "送到了", "回去找 " + charName(C::rRhunden_SeasonySam) + " 领报酬。", rhunden,
                    chain({take(I::rCooking_RoastedMeatSpecial, 3)}));
            // The dishes were already taken in stage 1; the ending only pays. A take here as well
            // would charge the player twice.
            b.complete(
                2, doneTitle(q), done,
                chain({give(gold, 5000), give(I::rScroll_Dex, 2), give(I::rRichBaste, 20), give(I::rHoney, 20),
                       give(I::rLemon, 20), skillExpQuiet(cooking, 10000.0f), relation(C::rRhunden_SeasonySam, 0.2f)}));
        }
        // The take is listed first, so it also runs first: the frogs are gone before the rewards
        // arrive.
        paid(side(rRhunden_Troutman, "带来 " + countedPlain(I::rFrogGross, 15),
                  charName(C::rRhunden_Troutman) + " 想要 " + counted(I::rFrogGross, 15) + " —— 他坚持说那是鱼。",
                  rhunden, true),
             {take(I::rFrogGross, 15), give(bean, 1), give(I::rFishingBait_StickyMagic, 5), give(gold, 1500),
              skillExpQuiet(S::rCraft_Fishing, 10000.0f), relation(C::rRhunden_Troutman, 0.2f)});
        paid(side(rRhunden_Thenoth, "带来 " + countedPlain(I::rSmithing_Ore_Gold_S, 20),
                  "从 " + placeName(P::rDungeon_Sinrock) + " 给 " + charName(C::rRhunden_Thenoth) + " 带来 " +
                      counted(I::rSmithing_Ore_Gold_S, 20) + "。",
                  rhunden, true),
             {take(I::rSmithing_Ore_Gold_S, 20), give(I::rPickaxe_Magic, 1), give(I::rSmithing_Ingot_Frost_S, 3),
              give(I::rSmithing_Ore_Warm_S, 10), skillExpQuiet(S::rCraft_Mining, 10000.0f),
              relation(C::rRhunden_Thenoth, 0.2f)});
        // The five creatures are a condition of the text. They stay with the player, and nothing
        // in this table counts them.
        paid(side(rRhunden_Dlemnir, "队伍里有五只魔物",
                  "带着五只魔物的队伍去找 " + charName(C::rRhunden_Dlemnir) + ", 赢下他的魔物比赛。", rhunden, false),
             {give(I::rCreature_Food_Str, 10), give(I::rCreature_Food_Itl, 10), give(I::rCreature_Food_End, 10),
              skillExpQuiet(S::rMonster_Rearing, 10000.0f), relation(C::rRhunden_Dlemnir, 0.2f)});
        // The level of 25 is written into the text alone. Changing it here alters what the player
        // reads, not what is tested.
        paid(side(rRhunden_Chemson, "证明你的炼金术",
                  "炼金术练到 25 级, 再去给 " + charName(C::rRhunden_Chemson) + " 看看。", rhunden, false),
             {give(I::rAlchemy_InfusionCrystals_M, 20), give(I::rAlchemy_Catalyst_M, 20),
              give(I::rAlchemy_InfusionCrystals_L, 5), skillExpQuiet(alchemy, 10000.0f),
              relation(C::rRhunden_Chemson, 0.2f)});
        paid(side(rRhunden_SizeableJohn, "带来 " + countedPlain(I::rLegendaryMushroom, 3),
                  "给 " + charName(C::rRhunden_SizeableJohn) + " 带来 " + counted(I::rLegendaryMushroom, 3) +
                      "; 仙灵魔物会把它们抢走, 从它们身上也许能找到。",
                  rhunden, true),
             {take(I::rLegendaryMushroom, 3), give(I::rSmithing_Charcoal_Legendary, 5),
              give(I::rRingOfCulinaryWellness, 1), give(I::rFeathered_Belt, 1), give(bean, 1),
              relation(C::rRhunden_SizeableJohn, 0.2f)});
        {
            // The task has two halves, and the first already pays, so the player is rewarded for
            // one creature even if he does not bring the second.
            cQuestData* q = side(rRhunden_Blinmo, "给我看看魔物",
                                 "驯服一只住在 " + placeName(P::rDungeon_KihnHide) + " 的库菲安, 带给 " +
                                     charName(C::rRhunden_Blinmo) + " 看。",
                                 rhunden, false);
            cStageBuilder b(q);
            // The target is null because the text names no place for the second creature, unlike
            // the first, whose home is named.
            b.stage(1, "还有一种", "他还想看看菲尔蠕虫。", nullptr,
                    chain({give(I::rCreature_Food_Str, 5), give(I::rCreature_Food_Itl, 5),
                           give(I::rCreature_Food_End, 5), give(I::rCreature_Bait_M, 20), give(I::rCreature_Bait_L, 15),
                           skillExpQuiet(S::rMonster_Capturing, 10000.0f), relation(C::rRhunden_Blinmo, 0.2f)}));
            // The second half pays more than the first, with 20000.0f experience against 10000.0f,
            // and raises the relationship by the same 0.2f again.
            b.complete(2, doneTitle(q), done,
                       chain({give(I::rCreature_Food_Str, 10), give(I::rCreature_Food_Itl, 10),
                              give(I::rCreature_Food_End, 10), give(I::rCreature_MorphStone_L, 3),
                              give(I::rCreature_SnareTrap_L, 10), skillExpQuiet(S::rMonster_Capturing, 20000.0f),
                              relation(C::rRhunden_Blinmo, 0.2f)}));
        }
        paid(side(rRhunden_Cadty, "证明你的近战",
                  "向 " + charName(C::rRhunden_Cadty) + " 证明你精通近战, 他会送你武器。", rhunden, false),
             {give(I::rGold_Flail, 1), give(I::rGold_Halberd, 1), give(I::rGold_StudShield, 1),
              give(I::rOfficersDagger, 1), give(I::rDragonWing, 2), relation(C::rRhunden_Cadty, 0.2f)});
        paid(side(rRhunden_Quiss, "证明你的毁灭魔法",
                  "向 " + charName(C::rRhunden_Quiss) + " 证明你精通毁灭魔法, 她会送你装备。", rhunden, false),
             {give(I::rOak_Staff, 1), give(I::rDimlit_Crown, 1), give(I::rSilk_HandCharms, 1), give(I::rCrystalBean, 1),
              give(I::rDimlit_GemBoots, 1), relation(C::rRhunden_Quiss, 0.2f)});
        // The price is taken by the talk itself: it is made up anew each time.
        paid(side(rRhunden_Loppeni, "买一颗水晶豆",
                  charName(C::rRhunden_Loppeni) + " 有一颗真正的 " + itemName(bean) + ", 也许肯卖给你。", rhunden,
                  false),
             {give(I::rCrystalBean, 1)});
        // The cards are only shown, so no take is listed. The target is set although the cards
        // come from elsewhere, because Freeis is found in Rhunden.
        paid(side(rRhunden_Freeis, "收集 15 张金卡",
                  "给 " + charName(C::rRhunden_Freeis) + " 看看 15 张金卡, 然后和他打一局。", rhunden, true),
             {give(I::rCrystalBean, 1), give(I::rScroll_Itl, 1), give(I::rScroll_Wis, 1)});
        paid(side(rRhunden_Saussy, "带来 " + countedPlain(I::rRhagdolosHorn, 15),
                  "西南边的 " + placeName(P::rDungeon_Torjunn) + " 盘踞着野兽; 给 " + charName(C::rRhunden_Saussy) +
                      " 带来 " + counted(I::rRhagdolosHorn, 15) + " 作为证明。",
                  rhunden, true),
             {take(I::rRhagdolosHorn, 15), give(I::rScroll_Exp, 1), give(I::rScroll_Str, 1), give(I::rScroll_End, 1)});
    }
    // 35 - 42: Raderer. A poor village pays in kind: what each asker has to hand. What is handed over for keeps (the
    // heirloom, the samples, the skulls of the bet, the gift box) is taken; shows of skill, creatures and the camel
    // take nothing.
    t1With(side(rRaderer_Domyu, "找回 " + itemPlain(I::rQuestItem_LostArmourTrinket),
                "沙漠强盗偷走了 " + charName(C::rRaderer_Domyu) + " 的 " + itemName(I::rQuestItem_LostArmourTrinket) +
                    "; 去南边他们的聚集地找回来。",
                raderer, true),
           chain({take(I::rQuestItem_LostArmourTrinket, 1), give(I::rSteel_Helm, 1), give(I::rSteelChain_Boots, 1),
                  give(gold, 2500), relation(C::rRaderer_Domyu, 0.6f)}));
    // Uses skillExpShown, so the player is told of the 10000.0f, whereas the Rhunden quests above
    // pay the same amount quietly.
    t1With(side(rRaderer_Yarrrn, "证明你的魔法编织",
                "把魔法编织练好, 再去给 " + charName(C::rRaderer_Yarrrn) + " 看看。", raderer, false),
           chain({give(I::rMagicWeaving_LinenQuality_M, 15), give(I::rMagicWeaving_LinenBrilliant_M, 10),
                  skillExpShown(S::rCraft_MagicWeaving, 10000.0f), relation(C::rRaderer_Yarrrn, 0.6f)}));
    {
        // Cradley's sale takes the price and hands the box over; Blossun keeps the box he asked the player to buy.
        cQuestData* q = side(rRaderer_Blossun_And_Cradley, "买下 " + itemPlain(I::rQuestItem_AlchemistsGiftBox),
                             charName(C::rRaderer_Blossun) + " 想悄悄帮帮炼金师 " + charName(C::rRaderer_Cradley) +
                                 ": 花 25000 金币买下 " + itemName(I::rQuestItem_AlchemistsGiftBox) + "。",
                             raderer, false);
        // The gift box passes through the player's hands: stage 1 gives it and the ending takes it
        // again, so it does not remain after the quest.
        cStageBuilder b(q);
        // The price is taken in the same chain that gives the box, and the amount of 25000 is
        // repeated in the quest's text. Cradley's relationship rises here, since the sale is what
        // helps him.
        b.stage(1, "买下礼盒", "把礼盒带给 " + charName(C::rRaderer_Blossun) + "。", raderer,
                chain({take(DBItem::mCurrencyItemData, 25000), give(I::rQuestItem_AlchemistsGiftBox, 1),
                       relation(C::rRaderer_Cradley, 0.6f)}));
        // Blossun pays 30000 gold for a box bought for 25000, adds a bean and keeps the box. His
        // relationship rises here and Cradley's does not, as that was settled in stage 1.
        b.complete(2, doneTitle(q), done,
                   chain({take(I::rQuestItem_AlchemistsGiftBox, 1), give(gold, 30000), give(bean, 1),
                          relation(C::rRaderer_Blossun, 0.6f)}));
    }
    t1With(side(rRaderer_Mundurl, "一只 50 级的魔物",
                "队伍里带着一只 50 级的魔物去找 " + charName(C::rRaderer_Mundurl) + "。", raderer, false),
           chain({give(I::rCreature_Food_Str, 10), give(I::rCreature_Food_Itl, 10), give(I::rCreature_Food_End, 10),
                  give(I::rCreature_MorphStone_L, 2), skillExpShown(S::rMonster_Rearing, 10000.0f),
                  relation(C::rRaderer_Mundurl, 0.6f)}));
    // The title spells the town's name out, while the text builds it with placeName; a renamed
    // town therefore needs the title changed by hand.
    t1With(side(rRaderer_Gorimene, "打败兰顿所有的卡牌玩家",
                "打败 " + placeName(rhunden) + " 的所有卡牌玩家, " + charName(C::rRaderer_Gorimene) + " 才肯和你打牌。",
                raderer, true),
           chain({give(gold, 2000), give(I::rScroll_Itl, 1), relation(C::rRaderer_Gorimene, 0.6f)}));
    // The target is false although the text speaks of a stable in the east: the quest counts for
    // Raderer but does not point there.
    t1With(side(rRaderer_Satdy, "给我看看骆驼",
                "骑一头骆驼去给 " + charName(C::rRaderer_Satdy) + " 看; 东边有个骆驼马厩。", raderer, false),
           chain({give(gold, 1500), give(I::rSpawnPortalStone, 2), relation(C::rRaderer_Satdy, 0.6f)}));
    t1With(side(rRaderer_Crossi, "带来 " + countedPlain(I::rCactusSap, 15),
                "从沙漠里会走路的仙人掌身上, 给 " + charName(C::rRaderer_Crossi) + " 带来 " +
                    counted(I::rCactusSap, 15) + "。",
                raderer, true),
           chain({take(I::rCactusSap, 15), give(gold, 3000), give(I::rAlchemy_Catalyst_M, 10),
                  relation(C::rRaderer_Crossi, 0.6f)}));
    // The skulls were the stake of the bet, so all 25 are taken before the winnings are given.
    t1With(side(rRaderer_Wunfeid, "带来 " + countedPlain(I::rLichSkull, 25),
                "和 " + charName(C::rRaderer_Wunfeid) + " 打了个赌: 带来 " + counted(I::rLichSkull, 25) + "。", raderer,
                true),
           chain({take(I::rLichSkull, 25), give(I::rDragonWing, 2), give(I::rHealth_L, 20), give(I::rScroll_Str, 2),
                  give(gold, 5000), relation(C::rRaderer_Wunfeid, 0.6f)}));
    // 43 - 56: Lorwyck Castle.
    t1(side(rLorwyck_FeastMaker, "做五道海鲜菜",
            "为王室厨师 " + charName(C::rLorwyck_FeastMaker) + " 各做一份: " + itemName(I::rCooking_FishSalad) + ", " +
                itemName(I::rCooking_BoringFish) + ", " + itemName(I::rCooking_FishZesty) + ", " +
                itemName(I::rCooking_PoachedFish) + " 和 " + itemName(I::rCooking_FriedShellfish) + "。",
            lorwyck, false));
    t1(side(rLorwyck_SheechanFisher, "钓来 " + countedPlain(I::rFish_BennyFish, 10),
            "自称恶魔的渔夫 " + charName(C::rLorwyck_SheechanFisher) + " 要你带来 " + counted(I::rFish_BennyFish, 10) +
                "。",
            lorwyck, true));
    t1(side(rLorwyck_Flelsin, "找到 " + itemPlain(I::rAnvilConfessions),
            "铁匠 " + charName(C::rLorwyck_Flelsin) + " 一直想要书 " + itemName(I::rAnvilConfessions) +
                "; 听说它在某个潮湿的地方, 也许是一座水坝。",
            lorwyck, true));
    {
        // The investment is paid when it completes the quest; its return is the trader's better prices.
        cQuestData* q =
            side(rLorwyck_Werline, "投资 10000 金币",
                 charName(C::rLorwyck_Werline) + " 想请你往他的箭和陷阱生意里投资 10000 金币。", lorwyck, false);
        // The ending has no give at all. It is the one terminal stage here whose whole chain is a
        // payment, so t1 with its 100 gold would not fit.
        cStageBuilder(q).complete(1, doneTitle(q), done, chain({take(gold, 10000)}));
    }
    t1(side(rLorwyck_Juntilf, "带来 10 颗力量宝石",
            "给珠宝匠 " + charName(C::rLorwyck_Juntilf) + " 看看 10 颗力量宝石, 什么种类都行。", lorwyck, false));
    t1(side(rLorwyck_Drengal, "满员的魔物队伍", "带着十只魔物的满员队伍去给 " + charName(C::rLorwyck_Drengal) + " 看。",
            lorwyck, false));
    t1(side(rLorwyck_Ilsul, "带来 " + countedPlain(I::rLurtakBlubber, 15),
            "屠夫 " + charName(C::rLorwyck_Ilsul) + " 想尝尝驿站旁那些大胖野兽的味道: 带来 " +
                counted(I::rLurtakBlubber, 15) + "。",
            lorwyck, true));
    {
        // The jeweller's repair is paid and the broken brooch swapped for the mended one; the owner takes it back.
        cQuestData* q = side(rLorwyck_Yunrul, "修理胸针",
                             charName(C::rLorwyck_Yunrul) + " 母亲留下的胸针摔坏了; 请珠宝匠 " +
                                 charName(C::rLorwyck_Juntilf) + " 把它修好。",
                             lorwyck, false, chain({give(I::rQuestItem_BrokenBroach, 1)}));
        // Two objects stand for the brooch, a broken and a mended one. The broken one comes with
        // the start action, so the player carries it before he reaches the jeweller.
        cStageBuilder b(q);
        // The mended brooch is given before the broken one and the 8000 gold are taken; chain runs
        // the steps in the order listed.
        b.stage(1, "胸针修好了", "把修好的胸针还给 " + charName(C::rLorwyck_Yunrul) + "。", lorwyck,
                chain({give(I::rQuestItem_BrokenBroach_Repaired, 1), take(I::rQuestItem_BrokenBroach, 1),
                       take(gold, 8000)}));
        // Pays the same 150 gold as oneT2. The quest is written out because its middle stage
        // carries a chain, which oneT2 has no parameter for.
        b.complete(2, doneTitle(q), done, chain({give(gold, 150), take(I::rQuestItem_BrokenBroach_Repaired, 1)}));
    }
    // The number of cards is part of the text alone, as are the 100 won matches of the next quest.
    t1(side(rLorwyck_Yenderh, "收集 70 张闪卡",
            "带着 70 张闪卡回去, " + charName(C::rLorwyck_Yenderh) + " 才肯和你打牌。", lorwyck, true));
    t1(side(rLorwyck_Ingirn, "赢 100 场卡牌比赛",
            "赢下 100 场卡牌比赛, 自称职业选手的 " + charName(C::rLorwyck_Ingirn) + " 才肯接受挑战。", lorwyck, true));
    t1(side(rLorwyck_Plonbun, "带来 " + countedPlain(I::rSnowball, 10),
            charName(C::rLorwyck_Plonbun) + " 从没见过雪: 从北边的 " + placeName(coulstell) + " 给他带来 " +
                counted(I::rSnowball, 10) + "。",
            lorwyck, true));
    // The first three arguments after the quest shape its middle stage: title, text and target.
    // The target is Lorwyck because the cat has to be brought back there.
    oneT2(side(rLorwyck_Steeph, "找回走失的猫",
               charName(C::rLorwyck_Steeph) + " 的猫 " + charName(C::rPet_Cat_Max) + " 失踪好几天了, 也许被困在 " +
                   placeName(P::rDungeon_VlaksForrest) + "。",
               lorwyck, true),
          "找到了 " + charName(C::rPet_Cat_Max), "它跟着你; 带它回到 " + charName(C::rLorwyck_Steeph) + " 身边。",
          lorwyck);
    t1(side(rLorwyck_Khennle, "祖先的遗物",
            charName(C::rLorwyck_Khennle) + " 的祖先住在东北边的 " + placeName(P::rDungeon_DonlinPass) +
                "; 带回你在废墟里找到的古物。",
            lorwyck, true));
    t1(side(rLorwyck_Uunndal, "带来 " + countedPlain(I::rEyeOfApion, 50),
            "城堡卫兵 " + charName(C::rLorwyck_Uunndal) + " 笑你不可能从 " + placeName(P::rDungeon_OrynsFortress) +
                " 带回 " + counted(I::rEyeOfApion, 50) + "。",
            lorwyck, true));
    // 57 - 64: Coulstell.
    // Coulstell's tasks ask for rare, hard-won things and pay for them well. The cook eats the feasts and the fisher
    // keeps his proof; the smith's ores, the guard's horns and the tamer's creature stay with the player.
    t1With(side(rCoulstell_Ressem, "证明你的烹饪技能",
                "为怕冷的厨师 " + charName(C::rCoulstell_Ressem) + " 各做三份: " + itemName(I::rCooking_FeastOfFish) +
                    ", " + itemName(I::rCooking_FeastOfMeat) + " 和 " + itemName(I::rCooking_FeastOfVeg) + "。",
                coulstell, false),
           chain({take(I::rCooking_FeastOfFish, 3), take(I::rCooking_FeastOfMeat, 3), take(I::rCooking_FeastOfVeg, 3),
                  recipe(R::rPlateOfTheVellmoorGods), skillExpShown(cooking, 20000.0f), give(gold, 8000),
                  relation(C::rCoulstell_Ressem, 0.6f)}));
    {
        cQuestData* q = side(rCoulstell_Wetfish, "证明你的钓鱼技能",
                             charName(C::rCoulstell_Wetfish) + " 不信有两种鲑鱼: 给他带来 " +
                                 itemName(I::rFish_SalmonBlue) + " 和 " + itemName(I::rFish_SalmonRed) + " 各一条。",
                             coulstell, false);
        // The proof is asked for in two rounds, and each round takes its own fish, so the salmon
        // are gone before the carp are wanted.
        cStageBuilder b(q);
        // One fish of each kind is taken, matching the text of the quest. The stage has no target,
        // since it does not name a place for the carp.
        b.stage(1, "传说中的鲤鱼", "他还想看看 " + counted(I::rFish_KingCarp, 5) + "。", nullptr,
                chain({take(I::rFish_SalmonBlue, 1), take(I::rFish_SalmonRed, 1)}));
        // Takes the five carp named in stage 1 and pays with a rod, bait and announced experience.
        // The 5 here and the 5 in that stage's text must agree.
        b.complete(2, doneTitle(q), done,
                   chain({take(I::rFish_KingCarp, 5), give(I::rFishingRod_OfGiantPower, 1),
                          give(I::rFishingBait_StickyMagic, 20), skillExpShown(S::rCraft_Fishing, 20000.0f),
                          relation(C::rCoulstell_Wetfish, 0.6f)}));
    }
    // The 25 ores are shown and kept, so the ten larger ores and the five ingots come on top of
    // them.
    t1With(side(rCoulstell_Dhortu, "带来 " + countedPlain(I::rSmithing_Ore_Frost_M, 25),
                "从附近的雪山给 " + charName(C::rCoulstell_Dhortu) + " 挖来 " + counted(I::rSmithing_Ore_Frost_M, 25) +
                    "。",
                coulstell, false),
           chain({give(I::rSmithing_Ore_Frost_L, 10), give(I::rSmithing_Ingot_Frost_M, 5),
                  skillExpShown(S::rCraft_Mining, 10000.0f), relation(C::rCoulstell_Dhortu, 0.6f)}));
    t1With(side(rCoulstell_Nmolm, "给我看看冰魔", "驯服一只冰魔, 带给 " + charName(C::rCoulstell_Nmolm) + " 看。",
                coulstell, false),
           chain({give(I::rCreature_MorphStone_L, 3), give(I::rCreature_SnareTrap_L, 10),
                  skillExpShown(S::rMonster_Capturing, 10000.0f), relation(C::rCoulstell_Nmolm, 0.6f)}));
    t1With(side(rCoulstell_Vennbel, "收集 110 张闪卡",
                "卡牌鉴赏家 " + charName(C::rCoulstell_Vennbel) + " 只和赢得 110 张闪卡的人打牌。", coulstell, true),
           chain({give(bean, 1), give(gold, 5000), relation(C::rCoulstell_Vennbel, 0.6f)}));
    {
        // The toy goes back to the wolf's owner once the wolf follows it.
        cQuestData* q = side(rCoulstell_Flundy, "找回走失的狼",
                             charName(C::rCoulstell_Flundy) + " 的狼 " + charName(C::rPet_Wolf_Harry) + " 在 " +
                                 placeName(P::rDungeon_HalstormCastle) + " 走散了; 带上它的玩具去找它。",
                             coulstell, true, chain({give(I::rQuestItem_WolfToy, 1)}));
        // The toy is given at the start, so the player has it when he looks for the wolf.
        cStageBuilder b(q);
        // Reached once the wolf is found; the toy has served its purpose and is taken, while the
        // reward waits until the wolf is home.
        b.stage(1, "找到了狼", "带它回到 " + charName(C::rCoulstell_Flundy) + " 身边。", coulstell,
                chain({take(I::rQuestItem_WolfToy, 1)}));
        b.complete(2, doneTitle(q), done,
                   chain({give(gold, 3000), give(I::rCreature_Food_Str, 5), give(I::rSpawnPortalStone, 1),
                          relation(C::rCoulstell_Flundy, 0.6f)}));
    }
    {
        // Calls cr directly and not crHidden, because this hidden quest has a title and a text.
        // Target and region are null, so it counts for no town.
        cQuestData* q = cr(nullptr, rCoulstell_Berrshin, "不可见的任务", "不可见的任务", nullptr, true);
        cStageBuilder b(q);
        // Each ending is an exchange: this one takes a rScroll_Itl and gives a rScroll_Wis among
        // other things, while ending 2 takes a rScroll_Str and gives a rScroll_Dex.
        b.complete(1, "不可见的任务", "不可见的任务",
                   chain({give(I::rCreature_MorphStone_Legendary, 1), give(bean, 1), give(I::rScroll_Wis, 1),
                          take(I::rScroll_Itl, 1)}));
        // Back to the record, so the two exchanges are alternatives and neither follows the other.
        b.back();
        b.complete(2, "不可见的任务", "不可见的任务",
                   chain({give(I::rDyingBlessing, 1), give(I::rDragonWing, 1), give(I::rCreature_Food_Str, 10),
                          give(I::rScroll_Dex, 1), take(I::rScroll_Str, 1)}));
    }
    t1With(side(rCoulstell_Quunb, "带来 " + countedPlain(I::rDragonHorn, 15),
                "着迷于龙的卫兵 " + charName(C::rCoulstell_Quunb) +
                    " 想要龙存在的证据: " + counted(I::rDragonHorn, 15) + "。",
                coulstell, true),
           chain({give(gold, 10000), give(I::rDragonWing, 3), give(bean, 1), relation(C::rCoulstell_Quunb, 0.6f)}));
    // 65: the camel.
    {
        // The target is the dungeon that holds the licence, while the region is null, so the quest
        // counts for no town.
        cQuestData* q = cr(P::rDungeon_HoleOfKol, r_CamelMount, "哦,骆驼任务,嗯?",
                           charName(C::rCamelStableMaster) + " 要你从 " + placeName(P::rDungeon_HoleOfKol) +
                               " 的底部带回 " + itemName(I::rQuestItem_CamelLicense) + "。",
                           nullptr, false);
        cStageBuilder b(q);
        // The licence is handed over on reaching this stage. The text asks for 100000 gold, but
        // the stage does not take it; the ending does.
        b.stage(1, "证明你的财富", "现在付 100000 金币。", nullptr, chain({take(I::rQuestItem_CamelLicense, 1)}));
        // The switch, the payment and the achievement belong to one chain, so the stable changes
        // in the same step in which the gold is taken.
        b.complete(2, "哦,骆驼任务,嗯?", "骆驼是你的了。",
                   chain({switchProcess(SWITCH_CAMEL_STABLE), take(gold, 100000),
                          achievement(DBAchievementBH::aMisc_MountUnlock)}));
    }
    // 66: the nameless companion.
    {
        cQuestData* q = cr(P::rDungeon_FortHinuol, rCompanionQuest, "无名者?",
                           "一个无名男子被困在 " + placeName(firlun) + " 旁边的小房间里, " +
                               placeName(P::rDungeon_FortHinuol) + " 也许藏着打开城门开关的办法。",
                           nullptr, false);
        // The companion is the whole reward. A single ending is enough because the way to him is
        // told in the quest's own text.
        cStageBuilder(q).complete(1, "无名同伴", "他成了你的同伴。", chain({companionUnlock()}));
    }
    // 67: the library's secret book.
    {
        // The reverse of the camel quest: the target is null but the region is the library, so the
        // quest belongs to a place without pointing to it.
        cQuestData* q = cr(nullptr, rLibraryQuest, "秘密的书",
                           charName(C::rLorwyckLib_Buhuk) + " 把一本秘密的书锁在房间里, 只给找到所有其他书的人看。",
                           P::rPlace_LorwyckLibrary, false);
        // The reward is access and not an item: the switch stands for the secret room, and the
        // title is joined from the continent's name.
        cStageBuilder(q).complete(1, continent + "的传说", "你被允许进入秘密的房间。",
                                  chain({switchProcess(SWITCH_LIBRARY_SECRETROOM)}));
    }
    // 68: the tea master.
    {
        cQuestData* q =
            cr(nullptr, rVaziQuest, "失散的朋友", charName(C::rTeaMasterVazi) + " 失去了记忆。", nullptr, false);
        // Set by hand because cr takes no start action. The cellar key comes with the quest
        // itself, before the first stage.
        q->mAction_OnChecked = chain({give(I::rQuestItem_HouseOfVazi_CellarKey, 1)});
        cStageBuilder b(q);
        // The recipe list is taken when the first tea is taught. From here on each stage teaches
        // recipes and gives ingredients together, so the player has material to brew with.
        b.stage(1, "做些茶", "她教你泡茶。", nullptr,
                chain({skillExpQuiet(alchemy, 5000.0f), give(I::rSkullFragile, 10), give(I::rGhostBlood, 15),
                       recipe(R::rAlchemy_Tea_Red_S), take(I::rQuestItem_HouseOfVazi_RecipeList, 1)}));
        b.stage(2, "做更多的茶", "她教你泡更多的茶。", nullptr,
                chain({skillExpQuiet(alchemy, 5000.0f), give(I::rGrintelHeart, 10), give(I::rMinotaurSkull, 15),
                       recipe(R::rAlchemy_Tea_Radiant_S), recipe(R::rAlchemy_Tea_Berry_S)}));
        // Teaches the medium and large sizes of the three teas whose small size came in stages 1
        // and 2, six recipes in one chain.
        b.stage(3, "更多更多的茶", "她教你泡更多更多的茶。", nullptr,
                chain({skillExpQuiet(alchemy, 5000.0f), give(I::rDeadknightShard, 10), give(I::rSilerAligatorSkin, 15),
                       recipe(R::rAlchemy_Tea_Radiant_L), recipe(R::rAlchemy_Tea_Radiant_M),
                       recipe(R::rAlchemy_Tea_Berry_L), recipe(R::rAlchemy_Tea_Berry_M), recipe(R::rAlchemy_Tea_Red_L),
                       recipe(R::rAlchemy_Tea_Red_M)}));
        // Completes the set with the three legendary sizes, which makes twelve tea recipes over
        // the quest. The 15000.0f experience equals the three lessons of 5000.0f together.
        b.complete(4, "茶艺大师!", "你成了茶艺大师。",
                   chain({skillExpQuiet(alchemy, 15000.0f), recipe(R::rAlchemy_Tea_Legendary_L),
                          recipe(R::rAlchemy_Tea_Legendary_M), recipe(R::rAlchemy_Tea_Legendary_S),
                          achievement(DBAchievementBH::aMisc_TeaMaster)}));
    }
    // 69 - 70: card players without a town.
    // They count for no town, but the map shows where they sit.
    t1With(cr(firlun, rCardNPC_Flonyrin, "带来 " + countedPlain(I::rNaricScale, 15),
              "学者 " + charName(C::rCardNPC_Flonyrin) + " 想要南边纳瑞克身上的 " + counted(I::rNaricScale, 15) + "。",
              nullptr, false),
           chain({give(I::rScroll_End, 2), give(I::rScroll_Stealth, 1)}));
    {
        // Unlike the side quests it has a target without a region, so Ashwick is shown but does
        // not count the quest as its own.
        cQuestData* q = cr(ashwick, rCardNPC_BigJohn_, "约翰兄弟的秘密",
                           "你打败了约翰兄弟; 用这把钥匙打开北边 " + placeName(P::rPlace_Torghul_FastTravel) +
                               " 旁的神秘房子, 去挑战里面的人。",
                           nullptr, false);
        // Has to be set before the player can take the quest, since the key is what opens the
        // house named in the text. The ending removes it again.
        q->mAction_OnChecked = chain({give(I::rQuestItem_BigJohn_HouseKey, 1)});
        // The house's lock sets the stage; the key stays in the door.
        t1With(q, chain({take(I::rQuestItem_BigJohn_HouseKey, 1)}));
    }
    // 71: the shadow guild.
    {
        cQuestData* q = cr(P::rShadowGuild, rShadowGuild, "暗影学徒",
                           "你加入了暗影公会, 去向 " + charName(C::rShadowHeron) + " 报到。", nullptr, false);
        // One line of ten nodes, with an order to kill usually followed by a return to the guild,
        // where the new rank is given.
        cStageBuilder b(q);
        // The switch runs when the stage is reached, so the bloodspawn of the lesson are affected
        // before the player goes looking for them.
        b.stage(1, "暗影杀手", "在附近的 " + cLanguage::BLOODSPAWNNAME_DARK + " 身上学习暗影击杀。", P::rShadowGuild,
                chain({switchProcess(SWITCH_SHADOWGUILD_BLOODSPAWN)}));
        b.stage(2, "第一个目标", "杀死 " + charName(C::rRhunden_Girello) + "。", rhunden);
        // The rank comes with a small trade: three bandages and a salad are taken for 100 gold.
        b.stage(3, "暗影新手", "你获得了新手的头衔。", P::rShadowGuild,
                chain({take(I::rBandage_M, 3), take(I::rCooking_BasicSalad, 1), give(gold, 100)}));
        b.stage(4, "带去两个死亡",
                "杀死 " + charName(C::rFirlun_FishyTim) + " 和 " + charName(C::rFirlun_Milland) + "。", firlun);
        // Follows the pattern of stage 3 with other items and less gold, 52 after the 100 paid
        // there.
        b.stage(5, "暗影毕业生", "你获得了毕业生的头衔。", P::rShadowGuild,
                chain({take(I::rDesertWorm_Guts, 3), take(I::rBreadRoll_S, 1), give(gold, 52)}));
        b.stage(6, "没时间了",
                "杀死 " + charName(C::rRaderer_Cradley) + ", " + charName(C::rRaderer_Wunfeid) + ", " +
                    charName(C::rRaderer_Prylo) + " 和 " + charName(C::rRaderer_Slahsh) + "。",
                raderer);
        // The gold falls again, to 26, half of the 52 before it, while the text gives the highest
        // rank so far.
        b.stage(7, "暗影大师", "你获得了大师的头衔。", P::rShadowGuild, chain({take(I::rRatTail, 2), give(gold, 26)}));
        b.stage(8, "陨落 " + placeName(ashwick), "杀死 " + placeName(ashwick) + " 的所有人。", ashwick);
        b.stage(9, "暗影斗士", "苍鹭死了; 去下面的宝库领取奖励。", P::rShadowGuild);
        // After nine stages for the guild the ending pays in restoration magic alone. It gives no
        // gold and changes no relationship.
        b.complete(10, "致命错误", "苍鹭欺骗了你, 为 " + placeName(P::rDungeon_BanditHideout) + " 遭受的袭击报仇。",
                   chain({skillExpQuiet(DBSkillBH::rMagicRestoration, 20000.0f)}));
    }

    // Comes after the last quest, when all records have their stages. A quest added below this
    // call would miss whatever the base class finishes here.
    completeLoadDatabase();
    cUtil::log("Database Quest BH loaded! Total=" + std::to_string(mTotal));
}
