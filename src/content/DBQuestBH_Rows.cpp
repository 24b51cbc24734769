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

constexpr int SWITCH_CAMEL_STABLE = 647;
constexpr int SWITCH_LIBRARY_SECRETROOM = 651;
constexpr int SWITCH_SHADOWGUILD_BLOODSPAWN = 698;

// Chains run innermost first, so the reward listed first is nested deepest.
Ptr chain(std::initializer_list<Step> stepsInRunOrder) {
    Ptr c;
    for (const Step& s : stepsInRunOrder) c = s(std::move(c));
    return c;
}
Step give(const cItemData* i, int n) {
    return [=](Ptr c) { return cAction::crItemGive(i, n, std::move(c)); };
}
Step take(const cItemData* i, int n) {
    return [=](Ptr c) { return cAction::crItemTake(i, n, std::move(c)); };
}
Step skillExpQuiet(const cSkillData* s, float amount) {
    return [=](Ptr c) { return cAction::crSkillExp(s, amount, false, std::move(c)); };
}
// Larger lessons are announced to the player.
Step skillExpShown(const cSkillData* s, float amount) {
    return [=](Ptr c) { return cAction::crSkillExp(s, amount, true, std::move(c)); };
}
Step playerExpAll(float amount) {
    return [=](Ptr c) { return cAction::crPlayerExp(amount, true, true, std::move(c)); };
}
Step recipe(const cRecipeData* r) {
    return [=](Ptr c) { return cAction::crUnlockRecipe(r, std::move(c)); };
}
Step relation(const cCharacterData* ch, float mod) {
    return [=](Ptr c) { return cAction::crCharacterRelationshipMod(ch, mod, std::move(c)); };
}
Step achievement(const cAchievementData* a) {
    return [=](Ptr c) { return cAction::crUnlockAchievement(a, std::move(c)); };
}
Step switchProcess(int indexIn) {
    return [=](Ptr c) { return cAction::crSwitchProcess(indexIn, std::move(c)); };
}
Step companionUnlock() {
    return [](Ptr c) { return std::make_shared<cAction>(cActionManager::GAME_COMPANION_UNLOCK, 0, 0.0f, std::move(c), 0, 1.0f, nullptr); };
}

std::string charName(const cCharacterData* c) {
    return c ? c->getName() : std::string();
}
std::string placeName(const cPOIData* p) {
    return p ? p->getNameForDialogue() : std::string();
}
std::string itemName(const cItemData* i) {
    return i ? i->getName() : std::string();
}
std::string itemPlain(const cItemData* i) {
    return i ? i->getName_NoQuotes_NoColor() : std::string();
}

// Appends stages one under the other; back() steps up so the next stage hangs beside the last.
class cStageBuilder {
public:
    explicit cStageBuilder(cQuestData* questIn) : mLast(questIn) {}
    cQuestData* stage(int idIn, const std::string& titleIn, const std::string& textIn, cPOIData* targetIn,
                      Ptr actionIn = nullptr) {
        mLast = mLast->addChild(targetIn, std::make_unique<cQuestData>(idIn, titleIn, textIn, std::move(actionIn)));
        return mLast;
    }
    cQuestData* complete(int idIn, const std::string& titleIn, const std::string& textIn, Ptr actionIn = nullptr) {
        mLast = mLast->addComplete(std::make_unique<cQuestData>(idIn, titleIn, textIn, std::move(actionIn)));
        return mLast;
    }
    void back() {
        if (mLast->mParentQuestData) mLast = mLast->mParentQuestData;
    }

private:
    cQuestData* mLast;
};

// The placeholder wording of a text the writers have not given yet: it names its quest.
std::string tag(const cQuestData* q) {
    return "[任务 " + std::to_string(q->mIndexInArray) + "] ";
}

} // namespace

void DBQuestBH::loadDatabase() {
    createRows();
    // A second run of the loading stages keeps the quests it built the first time.
    if (mTotal > 0) return;
    setArraySize(100);
    const cItemData* gold = I::rGold;
    const cItemData* bean = DBItem::mDefaultItemCrystalBean;
    const cSkillData* cooking = DBSkillBH::rCraft_Cooking;
    const cSkillData* alchemy = DBSkillBH::rCraft_Alchemy;
    const std::string continent = cLanguage::CONTINENT_NAME.getName();

    // 0: the main quest.
    {
        cQuestData* q = cr(P::rSettlement_Firlun, rMainQuest, "抵达费伦",
                           charName(C::rAshwick_Ghenril) + " 让你前往 " + placeName(P::rSettlement_Firlun) + ", 与 " +
                               charName(C::rFirlun_Estelene) + " 商议调查的事。<br>费伦位于 " +
                               placeName(P::rSettlement_Ashwick) + " 的西北方。",
                           nullptr, false);
        const std::string rudira = charName(C::rRudira);
        cStageBuilder b(q);
        b.stage(1, "艾尔姆森的幽灵", charName(C::rFirlun_Estelene) + " 让你去东边调查出现在 " +
                                             placeName(P::rSettlement_Elmson) + " 的幽灵。",
                P::rSettlement_Elmson);
        b.stage(2, "兰顿之旅",
                charName(C::rElmson_Rasirth) + " 让你去 " + placeName(P::rSettlement_Rhunden) + " 询问长老 " +
                    charName(C::rRhunden_Senrilh) + " 如何到达洛维克城堡。",
                P::rSettlement_Rhunden,
                chain({relation(C::rAshwick_Ghenril, 0.5f), give(I::rHealth_M, 30), give(I::rSpawnPortalStone, 2),
                       give(bean, 1)}));
        b.stage(3, "前往洛维克城堡",
                charName(C::rRhunden_Senrilh) + " 很担心 " + charName(C::rLorwyck_KingLorwyck) +
                    "; 替村民们去见国王吧。",
                P::rSettlement_LorwyckCastle,
                chain({relation(C::rAshwick_Ghenril, 0.5f), give(I::rBlackFeather, 1), give(I::rHealth_L, 15),
                       give(I::rElixer_M, 10), give(bean, 1)}));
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
        b.stage(6, itemPlain(I::rQuestItem_IceMainKey) + "找到了!",
                "这把钥匙能打开 " + placeName(P::rDungeon_BohlgulMountain) + "; 然后前往 " +
                    placeName(P::rDungeon_ShadowOfRudira) + "。",
                P::rDungeon_ShadowOfRudira, chain({achievement(DBAchievementBH::aMainQuest_HalstormCastle)}));
        b.stage(7, "追击" + rudira,
                rudira + " 已经苏醒, 想要杀死国王。他在 " + placeName(P::rDungeon_ScornOfHell) + ", 钥匙在 " +
                    placeName(P::rDungeon_HollowMountain) + "。",
                P::rDungeon_ScornOfHell);
        b.stage(8, rudira + "被干掉了", rudira + " 被消灭了; 去和国王谈谈。", P::rSettlement_LorwyckCastle);
        b.stage(9, "亡灵帝君",
                "国王的计划让你成了牺牲品, " + continent + " 的生命消失了。跟随 " + charName(C::rSireOfDeath) +
                    " 进入 " + placeName(P::rDungeon_Gauntlet) + "。",
                P::rDungeon_Gauntlet);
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
        cStageBuilder b(q);
        b.stage(1, "和" + charName(C::rAshwick_MediumJohn), "他给了你下水道的钥匙。", P::rSettlement_Ashwick,
                chain({give(I::rQuestItem_AshwickSewerKey, 1)}));
        b.stage(2, "找到了" + itemName(I::rQuestItem_SpecialIngredients), "下水道的门在你身后锁上了。",
                P::rDungeon_AshwickSewer, chain({take(I::rQuestItem_AshwickSewerKey, 1)}));
        b.stage(3, "回到" + charName(C::rAshwick_Foddy), "把材料带回去。", P::rSettlement_Ashwick);
        b.complete(4, "做一顿饭!", "你们一起做了一顿饭。",
                   chain({relation(C::rAshwick_Foddy, 0.14f), give(I::rWater, 5), give(I::rCarrot, 5),
                          take(I::rQuestItem_SpecialIngredients, 1), recipe(R::rCooking_SmellyBroth),
                          skillExpQuiet(cooking, 100.0f)}));
    }
    // 2: the insult only changes how Foddy sees the player.
    {
        cQuestData* q = crHidden(rAshwick_Foddy_Insult);
        cStageBuilder(q).complete(1, "", "", chain({relation(C::rAshwick_Foddy, -0.45f)}));
    }
    // 3: stocking the tavern.
    {
        cQuestData* q = cr(P::rSettlement_Ashwick, rAshwick_MediumJohn_Food, "酒馆备货",
                           "为 " + charName(C::rAshwick_MediumJohn) + " 的酒馆做 " +
                               itemName(I::rCooking_SmellyBroth) + " ×10。",
                           P::rSettlement_Ashwick, false);
        cStageBuilder b(q);
        b.stage(1, "备货完成,但是不够", "他现在还想要 " + itemName(I::rCooking_FriedRatTail) + " ×15。",
                P::rSettlement_Ashwick);
        b.complete(2, "酒馆备货!", "酒馆的货备齐了。",
                   chain({relation(C::rAshwick_MediumJohn, 0.25f), give(gold, 120), take(I::rCooking_FriedRatTail, 15),
                          skillExpQuiet(cooking, 250.0f)}));
        b.back();
        b.complete(3, "酒馆备货!", "你带来了 " + itemName(I::rCooking_FriedRatTailSalad) + " ×15。",
                   chain({give(I::rWood_HeavyClub, 1), give(gold, 650), relation(C::rAshwick_MediumJohn, 0.4f),
                          take(I::rCooking_FriedRatTailSalad, 15), skillExpQuiet(cooking, 500.0f)}));
    }
    const auto side = [&](cQuestData*& refIn, const char* gistIn, cPOIData* regionIn, bool hasTargetIn,
                          Ptr startIn = nullptr) {
        cQuestData* q = cr(hasTargetIn ? regionIn : nullptr, refIn, tag(refIn) + gistIn, tag(refIn) + gistIn + "。",
                           regionIn, false);
        q->mAction_OnChecked = std::move(startIn);
        return q;
    };
    // The quests told by their kind: one terminal stage paying a little gold, unless shaped otherwise.
    const auto t1 = [&](cQuestData* q) {
        cStageBuilder(q).complete(1, tag(q) + "完成", tag(q) + "任务完成。", chain({give(gold, 100)}));
    };
    // The same, for a quest whose end teaches a recipe.
    const auto t1Teaching = [&](cQuestData* q, const cRecipeData* recipeIn) {
        cStageBuilder(q).complete(1, tag(q) + "完成", tag(q) + "任务完成。",
                                  chain({give(gold, 100), recipe(recipeIn)}));
    };
    const auto oneT2 = [&](cQuestData* q, cPOIData* stageTargetIn) {
        cStageBuilder b(q);
        b.stage(1, tag(q) + "第一步", tag(q) + "继续。", stageTargetIn);
        b.complete(2, tag(q) + "完成", tag(q) + "任务完成。", chain({give(gold, 150)}));
    };
    cPOIData* const ashwick = P::rSettlement_Ashwick;
    cPOIData* const firlun = P::rSettlement_Firlun;
    cPOIData* const elmson = P::rSettlement_Elmson;
    cPOIData* const rhunden = P::rSettlement_Rhunden;
    cPOIData* const raderer = P::rSettlement_Raderer;
    cPOIData* const lorwyck = P::rSettlement_LorwyckCastle;
    cPOIData* const coulstell = P::rSettlement_Coulstell;
    // 4 - 6: Ashwick.
    t1(side(rAshwick_Charloenne, "驯服一只魔物", ashwick, false));
    t1Teaching(side(rAshwick_WizardessJimeah_Alchemy, "学习炼金术", ashwick, false,
                    chain({take(DBItem::mCurrencyItemData, 500)})),
               R::rAlchemy_Potion_Health_S);
    t1(side(rAshwick_Blonir_SnakeSkin, "带来蛇皮", ashwick, true));
    // 7 - 13: Firlun.
    // The Firlun lessons and tasks pay through their stages: what the teachers' lines promise, and the handed-in
    // things taken only where the teacher keeps them.
    const auto t1With = [&](cQuestData* q, Ptr rewardIn) {
        cStageBuilder(q).complete(1, tag(q) + "完成", tag(q) + "任务完成。", std::move(rewardIn));
    };
    t1With(side(rFirlun_Fithswin_OpenGate, "打开城门", firlun, true), chain({give(gold, 42), give(I::rWood_helm, 1)}));
    {
        cQuestData* q = side(rFirlun_FishyTim_TeachFishing, "学习钓鱼", firlun, false);
        cStageBuilder b(q);
        b.stage(1, tag(q) + "第一步", tag(q) + "继续。", firlun,
                chain({skillExpQuiet(S::rCraft_Fishing, 100.0f), give(I::rFishingRod_Basic, 1),
                       give(I::rFishingBait_Bread, 20), relation(C::rFirlun_FishyTim, 0.14f)}));
        b.complete(2, tag(q) + "完成", tag(q) + "任务完成。",
                   chain({take(I::rFish_Dirty, 15), give(I::rFishingRod_Elm, 1), relation(C::rFirlun_FishyTim, 0.14f)}));
    }
    t1With(side(rFirlun_Metalwork, "学习金属加工", firlun, false),
           chain({skillExpQuiet(S::rCraft_Smelting, 100.0f), take(I::rQuestItem_SlateOfPoetry, 1),
                  recipe(R::rSmithing_Ingot_Iron_S), give(I::rSmithing_Ore_Iron_S, 8), give(I::rPickaxe, 1),
                  relation(C::rFirlun_Hoppson, 0.34f)}));
    t1With(side(rFirlun_MagicWeaving, "学习魔法编织", firlun, false),
           chain({skillExpQuiet(S::rCraft_MagicWeaving, 100.0f), recipe(R::rSilk_Hat),
                  give(I::rMagicWeaving_Linen_S, 10), relation(C::rFirlun_Rilleno, 0.34f)}));
    {
        cQuestData* q = side(rFirlun_MagicSaw, "魔法锯子", firlun, true);
        cStageBuilder b(q);
        b.complete(1, tag(q) + "归还锯子", tag(q) + "你把锯子还了回去。",
                   chain({take(I::rQuestItem_MagicSaw, 1), relation(C::rFirlun_Coswin, 1.0f)}));
        b.back();
        b.complete(2, tag(q) + "卖掉锯子", tag(q) + "你把锯子卖给了他。",
                   chain({take(I::rQuestItem_MagicSaw, 1), give(gold, 1500), relation(C::rFirlun_Coswin, -0.5f)}));
    }
    t1With(side(rFirlun_ArmourSmithing, "学习护甲锻造", firlun, false),
           chain({skillExpQuiet(S::rCraft_ArmourSmith, 100.0f), recipe(R::rIron_HalfHelm),
                  relation(C::rFirlun_Milland, 0.34f)}));
    t1With(side(rFirlun_Dornir_Goblin, "赶走哥布林", firlun, true), chain({give(I::rGoblinCraft_Necklace, 1)}));
    // 14 - 22: Elmson.
    t1With(side(rElmson_GemmyLeGem, "学习珠宝加工", elmson, false),
           chain({skillExpQuiet(S::rCraft_JewelSmith, 500.0f), recipe(R::rJewelery_Weapon_ElementAttack_Magical),
                  give(I::rJewelers_CrystalShard_S, 8), relation(C::rElmson_GemmyLeGem, 0.34f)}));
    t1With(side(rElmson_Winholo, "打造铁头盔", elmson, true),
           chain({give(I::rJewelers_CrystalShard_S, 5), give(gold, 1000), give(I::rHeatedSnakeSkin, 1),
                  give(I::rSnakeLined_Cape, 1), relation(C::rElmson_Winholo, 0.34f)}));
    t1With(side(rElmson_Pleon, "钓来梭子鱼", elmson, true),
           chain({take(I::rFish_Pike, 7), give(gold, 1000), give(I::rFishingRod_Lucky, 1),
                  relation(C::rElmson_Pleon, 0.34f)}));
    t1With(side(rElmson_Mitten, "学习武器锻造", elmson, false),
           chain({take(I::rHirnScale, 25), recipe(R::rIron_Shard), skillExpQuiet(S::rCraft_WeaponSmith, 5000.0f),
                  give(gold, 1000), give(I::rSmithing_Ingot_Iron_S, 15), relation(C::rElmson_Mitten, 0.6f)}));
    t1With(side(rElmson_Vlendo, "找回失窃的货物", elmson, true),
           chain({take(I::rQuestItem_StolenGoods, 1), give(gold, 50), give(I::rScroll_Wis, 1), give(I::rScroll_Str, 1),
                  relation(C::rElmson_Vlendo, 0.34f)}));
    {
        cQuestData* q = side(rElmson_Esrell, "两难的选择", elmson, true);
        cStageBuilder b(q);
        b.stage(1, tag(q) + "第一步", tag(q) + "做出选择。", elmson);
        b.complete(2, tag(q) + "结局一", tag(q) + "任务完成。", chain({give(gold, 150)}));
        b.back();
        b.complete(3, tag(q) + "结局二", tag(q) + "任务完成。", chain({give(gold, 150)}));
    }
    t1(side(rElmson_Tonahd, "带来草药", elmson, true));
    // 21: the stuffed toy, with its choice between the guild and the toy's owner.
    {
        const std::string toy = itemName(I::rQuestItem_StuffedToy);
        cQuestData* q = cr(elmson, rElmson_Deeslthin, itemPlain(I::rQuestItem_StuffedToy),
                           charName(C::rElmson_Deeslthin) + " 想要回 " + toy + ", 它是从 " +
                               charName(C::rElmson_Vlendo) + " 的店里被偷走的。",
                           elmson, false);
        cStageBuilder b(q);
        b.stage(1, "失窃的货物", "一张纸条说小偷是 " + charName(C::rShadowHeron) + "。", rhunden);
        b.stage(2, "暗影公会", "强盗躲在 " + placeName(rhunden) + " 南边的一座堡垒里。", P::rShadowGuild);
        b.stage(3, "艰难的选择", "你秘密加入了暗影公会, 必须告诉 " + charName(C::rElmson_Deeslthin) + " 玩具丢了。",
                elmson);
        b.stage(4, "欺诈之道", "回到暗影公会。", P::rShadowGuild);
        b.complete(5, "暗影试炼", "你选择了暗影公会。",
                   chain({relation(C::rElmson_Deeslthin, -0.5f), playerExpAll(10000.0f)}));
        b.stage(6, "道德的胜利", "强盗被打败了, 玩具被夺了回来。", firlun,
                chain({take(gold, 15000), give(I::rQuestItem_StuffedToy, 1)}));
        b.complete(7, "平静的风暴", "你把 " + toy + " 还给了它的主人。",
                   chain({relation(C::rElmson_Deeslthin, 0.6f), give(I::rDragonWing, 2), give(I::rCrystalBean, 2),
                          give(gold, 5000), take(I::rQuestItem_StuffedToy, 1), playerExpAll(100000.0f)}));
    }
    t1(side(rElmson_Sanniyyh, "找回走失的宠物", elmson, true));
    // 23 - 34: Rhunden. The hand-ins take what the player brought; the shows of skill, creatures and cards take
    // nothing.
    {
        using S = DBSkillBH;
        const auto done = [&](cQuestData* q, std::initializer_list<Step> rewardIn) {
            cStageBuilder(q).complete(1, tag(q) + "完成", tag(q) + "任务完成。", chain(rewardIn));
        };
        const cItemData* bean = DBItem::mDefaultItemCrystalBean;
        {
            cQuestData* q = side(rRhunden_SeasonySam, "送一份大餐", rhunden, true);
            cStageBuilder b(q);
            // The customer in Raderer sets this stage when the dishes reach him.
            b.stage(1, tag(q) + "送到了", tag(q) + "回去找 " + charName(C::rRhunden_SeasonySam) + " 领报酬。", rhunden,
                    chain({take(I::rCooking_RoastedMeatSpecial, 3)}));
            b.complete(2, tag(q) + "完成", tag(q) + "任务完成。",
                       chain({give(gold, 5000), give(I::rScroll_Dex, 2), give(I::rRichBaste, 20), give(I::rHoney, 20),
                              give(I::rLemon, 20), skillExpQuiet(cooking, 10000.0f),
                              relation(C::rRhunden_SeasonySam, 0.2f)}));
        }
        done(side(rRhunden_Troutman, "带来 15 只青蛙", rhunden, true),
             {take(I::rFrogGross, 15), give(bean, 1), give(I::rFishingBait_StickyMagic, 5), give(gold, 1500),
              skillExpQuiet(S::rCraft_Fishing, 10000.0f), relation(C::rRhunden_Troutman, 0.2f)});
        done(side(rRhunden_Thenoth, "带来金矿石", rhunden, true),
             {take(I::rSmithing_Ore_Gold_S, 20), give(I::rPickaxe_Magic, 1), give(I::rSmithing_Ingot_Frost_S, 3),
              give(I::rSmithing_Ore_Warm_S, 10), skillExpQuiet(S::rCraft_Mining, 10000.0f),
              relation(C::rRhunden_Thenoth, 0.2f)});
        done(side(rRhunden_Dlemnir, "队伍里有五只魔物", rhunden, false),
             {give(I::rCreature_Food_Str, 10), give(I::rCreature_Food_Itl, 10), give(I::rCreature_Food_End, 10),
              skillExpQuiet(S::rMonster_Rearing, 10000.0f), relation(C::rRhunden_Dlemnir, 0.2f)});
        done(side(rRhunden_Chemson, "证明你的炼金术", rhunden, false),
             {give(I::rAlchemy_InfusionCrystals_M, 20), give(I::rAlchemy_Catalyst_M, 20),
              give(I::rAlchemy_InfusionCrystals_L, 5), skillExpQuiet(alchemy, 10000.0f),
              relation(C::rRhunden_Chemson, 0.2f)});
        done(side(rRhunden_SizeableJohn, "带来传说蘑菇", rhunden, true),
             {take(I::rLegendaryMushroom, 3), give(I::rSmithing_Charcoal_Legendary, 5),
              give(I::rRingOfCulinaryWellness, 1), give(I::rFeathered_Belt, 1), give(bean, 1),
              relation(C::rRhunden_SizeableJohn, 0.2f)});
        {
            cQuestData* q = side(rRhunden_Blinmo, "给我看看魔物", rhunden, false);
            cStageBuilder b(q);
            b.stage(1, tag(q) + "还有一种", tag(q) + "他还想看看菲尔蠕虫。", nullptr,
                    chain({give(I::rCreature_Food_Str, 5), give(I::rCreature_Food_Itl, 5),
                           give(I::rCreature_Food_End, 5), give(I::rCreature_Bait_M, 20), give(I::rCreature_Bait_L, 15),
                           skillExpQuiet(S::rMonster_Capturing, 10000.0f), relation(C::rRhunden_Blinmo, 0.2f)}));
            b.complete(2, tag(q) + "完成", tag(q) + "任务完成。",
                       chain({give(I::rCreature_Food_Str, 10), give(I::rCreature_Food_Itl, 10),
                              give(I::rCreature_Food_End, 10), give(I::rCreature_MorphStone_L, 3),
                              give(I::rCreature_SnareTrap_L, 10), skillExpQuiet(S::rMonster_Capturing, 20000.0f),
                              relation(C::rRhunden_Blinmo, 0.2f)}));
        }
        done(side(rRhunden_Cadty, "证明你的近战", rhunden, false),
             {give(I::rGold_Flail, 1), give(I::rGold_Halberd, 1), give(I::rGold_StudShield, 1),
              give(I::rOfficersDagger, 1), give(I::rDragonWing, 2), relation(C::rRhunden_Cadty, 0.2f)});
        done(side(rRhunden_Quiss, "证明你的毁灭魔法", rhunden, false),
             {give(I::rOak_Staff, 1), give(I::rDimlit_Crown, 1), give(I::rSilk_HandCharms, 1), give(I::rCrystalBean, 1),
              give(I::rDimlit_GemBoots, 1), relation(C::rRhunden_Quiss, 0.2f)});
        // The price is taken by the talk itself: it is made up anew each time.
        done(side(rRhunden_Loppeni, "买一颗水晶豆", rhunden, false), {give(I::rCrystalBean, 1)});
        done(side(rRhunden_Freeis, "收集 15 张金卡", rhunden, true),
             {give(I::rCrystalBean, 1), give(I::rScroll_Itl, 1), give(I::rScroll_Wis, 1)});
        done(side(rRhunden_Saussy, "带来 15 只角", rhunden, true),
             {take(I::rRhagdolosHorn, 15), give(I::rScroll_Exp, 1), give(I::rScroll_Str, 1), give(I::rScroll_End, 1)});
    }
    // 35 - 42: Raderer. A poor village pays in kind: what each asker has to hand. What is handed over for keeps (the
    // heirloom, the samples, the skulls of the bet, the gift box) is taken; shows of skill, creatures and the camel
    // take nothing.
    t1With(side(rRaderer_Domyu, "找回护甲饰品", raderer, true),
           chain({take(I::rQuestItem_LostArmourTrinket, 1), give(I::rSteel_Helm, 1), give(I::rSteelChain_Boots, 1),
                  give(gold, 2500), relation(C::rRaderer_Domyu, 0.6f)}));
    t1With(side(rRaderer_Yarrrn, "证明你的魔法编织", raderer, false),
           chain({give(I::rMagicWeaving_LinenQuality_M, 15), give(I::rMagicWeaving_LinenBrilliant_M, 10),
                  skillExpShown(S::rCraft_MagicWeaving, 10000.0f), relation(C::rRaderer_Yarrrn, 0.6f)}));
    {
        // Cradley's sale takes the price and hands the box over; Blossun keeps the box he asked the player to buy.
        cQuestData* q = side(rRaderer_Blossun_And_Cradley, "花费 25000 金币", raderer, false);
        cStageBuilder b(q);
        b.stage(1, tag(q) + "买下礼盒", tag(q) + "把礼盒带给 " + charName(C::rRaderer_Blossun) + "。", raderer,
                chain({take(DBItem::mCurrencyItemData, 25000), give(I::rQuestItem_AlchemistsGiftBox, 1),
                       relation(C::rRaderer_Cradley, 0.6f)}));
        b.complete(2, tag(q) + "完成", tag(q) + "任务完成。",
                   chain({take(I::rQuestItem_AlchemistsGiftBox, 1), give(gold, 30000), give(bean, 1),
                          relation(C::rRaderer_Blossun, 0.6f)}));
    }
    t1With(side(rRaderer_Mundurl, "一只 50 级的魔物", raderer, false),
           chain({give(I::rCreature_Food_Str, 10), give(I::rCreature_Food_Itl, 10), give(I::rCreature_Food_End, 10),
                  give(I::rCreature_MorphStone_L, 2), skillExpShown(S::rMonster_Rearing, 10000.0f),
                  relation(C::rRaderer_Mundurl, 0.6f)}));
    t1With(side(rRaderer_Gorimene, "打败兰顿所有的卡牌玩家", raderer, true),
           chain({give(gold, 2000), give(I::rScroll_Itl, 1), relation(C::rRaderer_Gorimene, 0.6f)}));
    t1With(side(rRaderer_Satdy, "给我看看骆驼", raderer, false),
           chain({give(gold, 1500), give(I::rSpawnPortalStone, 2), relation(C::rRaderer_Satdy, 0.6f)}));
    t1With(side(rRaderer_Crossi, "带来仙人掌汁", raderer, true),
           chain({take(I::rCactusSap, 15), give(gold, 3000), give(I::rAlchemy_Catalyst_M, 10),
                  relation(C::rRaderer_Crossi, 0.6f)}));
    t1With(side(rRaderer_Wunfeid, "带来巫妖头骨", raderer, true),
           chain({take(I::rLichSkull, 25), give(I::rDragonWing, 2), give(I::rHealth_L, 20), give(I::rScroll_Str, 2),
                  give(gold, 5000), relation(C::rRaderer_Wunfeid, 0.6f)}));
    // 43 - 56: Lorwyck Castle.
    t1(side(rLorwyck_FeastMaker, "准备一场盛宴", lorwyck, false));
    t1(side(rLorwyck_SheechanFisher, "钓一条稀有的鱼", lorwyck, true));
    t1(side(rLorwyck_Flelsin, "带来毛皮", lorwyck, true));
    {
        // The investment is paid when it completes the quest; its return is the trader's better prices.
        cQuestData* q = side(rLorwyck_Werline, "投资 10000 金币", lorwyck, false);
        cStageBuilder(q).complete(1, tag(q) + "完成", tag(q) + "任务完成。", chain({take(gold, 10000)}));
    }
    t1(side(rLorwyck_Juntilf, "做 10 颗力量宝石", lorwyck, false));
    t1(side(rLorwyck_Drengal, "满员的魔物队伍", lorwyck, false));
    t1(side(rLorwyck_Ilsul, "找回失物", lorwyck, true));
    {
        // The jeweller's repair is paid and the broken brooch swapped for the mended one; the owner takes it back.
        cQuestData* q = side(rLorwyck_Yunrul, "修理胸针", lorwyck, false, chain({give(I::rQuestItem_BrokenBroach, 1)}));
        cStageBuilder b(q);
        b.stage(1, tag(q) + "第一步", tag(q) + "继续。", lorwyck,
                chain({give(I::rQuestItem_BrokenBroach_Repaired, 1), take(I::rQuestItem_BrokenBroach, 1),
                       take(gold, 8000)}));
        b.complete(2, tag(q) + "完成", tag(q) + "任务完成。",
                   chain({give(gold, 150), take(I::rQuestItem_BrokenBroach_Repaired, 1)}));
    }
    t1(side(rLorwyck_Yenderh, "收集 70 张金卡", lorwyck, true));
    t1(side(rLorwyck_Ingirn, "赢 100 场卡牌比赛", lorwyck, true));
    t1(side(rLorwyck_Plonbun, "带来宝物", lorwyck, true));
    oneT2(side(rLorwyck_Steeph, "带来矿石", lorwyck, true), lorwyck);
    t1(side(rLorwyck_Khennle, "带来骨头", lorwyck, true));
    t1(side(rLorwyck_Uunndal, "找回走失的人", lorwyck, true));
    // 57 - 64: Coulstell.
    // Coulstell's tasks ask for rare, hard-won things and pay for them well. The cook eats the feasts and the fisher
    // keeps his proof; the smith's ores, the guard's horns and the tamer's creature stay with the player.
    t1With(side(rCoulstell_Ressem, "证明你的烹饪技能", coulstell, false),
           chain({take(I::rCooking_FeastOfFish, 3), take(I::rCooking_FeastOfMeat, 3), take(I::rCooking_FeastOfVeg, 3),
                  recipe(R::rPlateOfTheVellmoorGods), skillExpShown(cooking, 20000.0f), give(gold, 8000),
                  relation(C::rCoulstell_Ressem, 0.6f)}));
    {
        cQuestData* q = side(rCoulstell_Wetfish, "证明你的钓鱼技能", coulstell, false);
        cStageBuilder b(q);
        b.stage(1, tag(q) + "传说中的鲤鱼", tag(q) + "他还想看看 " + itemName(I::rFish_KingCarp) + " ×5。", nullptr,
                chain({take(I::rFish_SalmonBlue, 1), take(I::rFish_SalmonRed, 1)}));
        b.complete(2, tag(q) + "完成", tag(q) + "任务完成。",
                   chain({take(I::rFish_KingCarp, 5), give(I::rFishingRod_OfGiantPower, 1),
                          give(I::rFishingBait_StickyMagic, 20), skillExpShown(S::rCraft_Fishing, 20000.0f),
                          relation(C::rCoulstell_Wetfish, 0.6f)}));
    }
    t1With(side(rCoulstell_Dhortu, "带来冰霜矿石", coulstell, false),
           chain({give(I::rSmithing_Ore_Frost_L, 10), give(I::rSmithing_Ingot_Frost_M, 5),
                  skillExpShown(S::rCraft_Mining, 10000.0f), relation(C::rCoulstell_Dhortu, 0.6f)}));
    t1With(side(rCoulstell_Nmolm, "给我看看冰魔", coulstell, false),
           chain({give(I::rCreature_MorphStone_L, 3), give(I::rCreature_SnareTrap_L, 10),
                  skillExpShown(S::rMonster_Capturing, 10000.0f), relation(C::rCoulstell_Nmolm, 0.6f)}));
    t1With(side(rCoulstell_Vennbel, "收集 110 张金卡", coulstell, true),
           chain({give(bean, 1), give(gold, 5000), relation(C::rCoulstell_Vennbel, 0.6f)}));
    {
        // The toy goes back to the wolf's owner once the wolf follows it.
        cQuestData* q = side(rCoulstell_Flundy, "送回玩具狼", coulstell, true, chain({give(I::rQuestItem_WolfToy, 1)}));
        cStageBuilder b(q);
        b.stage(1, tag(q) + "找到了狼", tag(q) + "带它回到 " + charName(C::rCoulstell_Flundy) + " 身边。", coulstell,
                chain({take(I::rQuestItem_WolfToy, 1)}));
        b.complete(2, tag(q) + "完成", tag(q) + "任务完成。",
                   chain({give(gold, 3000), give(I::rCreature_Food_Str, 5), give(I::rSpawnPortalStone, 1),
                          relation(C::rCoulstell_Flundy, 0.6f)}));
    }
    {
        cQuestData* q = cr(nullptr, rCoulstell_Berrshin, "不可见的任务", "不可见的任务", nullptr, true);
        cStageBuilder b(q);
        b.complete(1, "不可见的任务", "不可见的任务",
                   chain({give(I::rCreature_MorphStone_Legendary, 1), give(bean, 1), give(I::rScroll_Wis, 1),
                          take(I::rScroll_Itl, 1)}));
        b.back();
        b.complete(2, "不可见的任务", "不可见的任务",
                   chain({give(I::rDyingBlessing, 1), give(I::rDragonWing, 1), give(I::rCreature_Food_Str, 10),
                          give(I::rScroll_Dex, 1), take(I::rScroll_Str, 1)}));
    }
    t1With(side(rCoulstell_Quunb, "带来龙角", coulstell, true),
           chain({give(gold, 10000), give(I::rDragonWing, 3), give(bean, 1), relation(C::rCoulstell_Quunb, 0.6f)}));
    // 65: the camel.
    {
        cQuestData* q = cr(P::rDungeon_HoleOfKol, r_CamelMount, "哦,骆驼任务,嗯?",
                           charName(C::rCamelStableMaster) + " 要你从 " + placeName(P::rDungeon_HoleOfKol) +
                               " 的底部带回 " + itemName(I::rQuestItem_CamelLicense) + "。",
                           nullptr, false);
        cStageBuilder b(q);
        b.stage(1, "证明你的财富", "现在付 100000 金币。", nullptr, chain({take(I::rQuestItem_CamelLicense, 1)}));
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
        cStageBuilder(q).complete(1, "无名同伴", "他成了你的同伴。", chain({companionUnlock()}));
    }
    // 67: the library's secret book.
    {
        cQuestData* q = cr(nullptr, rLibraryQuest, "秘密的书",
                           charName(C::rLorwyckLib_Buhuk) + " 把一本秘密的书锁在房间里, 只给找到所有其他书的人看。",
                           P::rPlace_LorwyckLibrary, false);
        cStageBuilder(q).complete(1, continent + "的传说", "你被允许进入秘密的房间。",
                                  chain({switchProcess(SWITCH_LIBRARY_SECRETROOM)}));
    }
    // 68: the tea master.
    {
        cQuestData* q = cr(nullptr, rVaziQuest, "失散的朋友", charName(C::rTeaMasterVazi) + " 失去了记忆。", nullptr,
                           false);
        q->mAction_OnChecked = chain({give(I::rQuestItem_HouseOfVazi_CellarKey, 1)});
        cStageBuilder b(q);
        b.stage(1, "做些茶", "她教你泡茶。", nullptr,
                chain({skillExpQuiet(alchemy, 5000.0f), give(I::rSkullFragile, 10), give(I::rGhostBlood, 15),
                       recipe(R::rAlchemy_Tea_Red_S), take(I::rQuestItem_HouseOfVazi_RecipeList, 1)}));
        b.stage(2, "做更多的茶", "她教你泡更多的茶。", nullptr,
                chain({skillExpQuiet(alchemy, 5000.0f), give(I::rGrintelHeart, 10), give(I::rMinotaurSkull, 15),
                       recipe(R::rAlchemy_Tea_Radiant_S), recipe(R::rAlchemy_Tea_Berry_S)}));
        b.stage(3, "更多更多的茶", "她教你泡更多更多的茶。", nullptr,
                chain({skillExpQuiet(alchemy, 5000.0f), give(I::rDeadknightShard, 10), give(I::rSilerAligatorSkin, 15),
                       recipe(R::rAlchemy_Tea_Radiant_L), recipe(R::rAlchemy_Tea_Radiant_M),
                       recipe(R::rAlchemy_Tea_Berry_L), recipe(R::rAlchemy_Tea_Berry_M), recipe(R::rAlchemy_Tea_Red_L),
                       recipe(R::rAlchemy_Tea_Red_M)}));
        b.complete(4, "茶艺大师!", "你成了茶艺大师。",
                   chain({skillExpQuiet(alchemy, 15000.0f), recipe(R::rAlchemy_Tea_Legendary_L),
                          recipe(R::rAlchemy_Tea_Legendary_M), recipe(R::rAlchemy_Tea_Legendary_S),
                          achievement(DBAchievementBH::aMisc_TeaMaster)}));
    }
    // 69 - 70: card players without a town.
    // They count for no town, but the map shows where they sit.
    t1(cr(firlun, rCardNPC_Flonyrin, tag(rCardNPC_Flonyrin) + "卡牌挑战", tag(rCardNPC_Flonyrin) + "卡牌挑战。", nullptr,
          false));
    {
        cQuestData* q = cr(ashwick, rCardNPC_BigJohn_, tag(rCardNPC_BigJohn_) + "卡牌挑战",
                           tag(rCardNPC_BigJohn_) + "卡牌挑战。", nullptr, false);
        q->mAction_OnChecked = chain({give(I::rQuestItem_BigJohn_HouseKey, 1)});
        t1(q);
    }
    // 71: the shadow guild.
    {
        cQuestData* q = cr(P::rShadowGuild, rShadowGuild, "暗影学徒",
                           "你加入了暗影公会, 去向 " + charName(C::rShadowHeron) + " 报到。", nullptr, false);
        cStageBuilder b(q);
        b.stage(1, "暗影杀手", "在附近的 " + cLanguage::BLOODSPAWNNAME_DARK + " 身上学习暗影击杀。", P::rShadowGuild,
                chain({switchProcess(SWITCH_SHADOWGUILD_BLOODSPAWN)}));
        b.stage(2, "第一个目标", "杀死 " + charName(C::rRhunden_Girello) + "。", rhunden);
        b.stage(3, "暗影新手", "你获得了新手的头衔。", P::rShadowGuild,
                chain({take(I::rBandage_M, 3), take(I::rCooking_BasicSalad, 1), give(gold, 100)}));
        b.stage(4, "带去两个死亡", "杀死 " + charName(C::rFirlun_FishyTim) + " 和 " + charName(C::rFirlun_Milland) + "。",
                firlun);
        b.stage(5, "暗影毕业生", "你获得了毕业生的头衔。", P::rShadowGuild,
                chain({take(I::rDesertWorm_Guts, 3), take(I::rBreadRoll_S, 1), give(gold, 52)}));
        b.stage(6, "没时间了",
                "杀死 " + charName(C::rRaderer_Cradley) + ", " + charName(C::rRaderer_Wunfeid) + ", " +
                    charName(C::rRaderer_Prylo) + " 和 " + charName(C::rRaderer_Slahsh) + "。",
                raderer);
        b.stage(7, "暗影大师", "你获得了大师的头衔。", P::rShadowGuild, chain({take(I::rRatTail, 2), give(gold, 26)}));
        b.stage(8, "陨落 " + placeName(ashwick), "杀死 " + placeName(ashwick) + " 的所有人。", ashwick);
        b.stage(9, "暗影斗士", "苍鹭死了; 去下面的宝库领取奖励。", P::rShadowGuild);
        b.complete(10, "致命错误", "苍鹭欺骗了你, 为 " + placeName(P::rDungeon_BanditHideout) + " 遭受的袭击报仇。",
                   chain({skillExpQuiet(DBSkillBH::rMagicRestoration, 20000.0f)}));
    }

    completeLoadDatabase();
    cUtil::log("Database Quest BH loaded! Total=" + std::to_string(mTotal));
}
