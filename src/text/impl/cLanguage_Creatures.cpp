// Messages of the creature party and of companions.
#include <cmath>
#include <string>

#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "items/cItemData.h"
#include "text/cLanguage.h"

namespace {
std::string creatureName(const cCreatureParty* c) {
    return c ? c->mName : cLanguage::GUI_UNKNOWN;
}

// Cuts toward zero, so 59.9 gives 59. Casting a float that int cannot hold is undefined, hence the
// limit of 2.0e9, just under the int maximum; NaN, infinity and anything beyond the limit become
// 0.
int truncated(float v) {
    const float t = std::trunc(v);
    return std::isfinite(t) && std::fabs(t) < 2.0e9f ? static_cast<int>(t) : 0;
}
} // namespace

std::string cLanguage::creature_CapturedFully_AndAddedToParty(const cEntity* e, std::string& windowTitle,
                                                              bool isFullParty) {
    windowTitle = "魔物已捕获!";
    const std::string name = e ? e->getName_CharacterNameIfPossible() : GUI_UNKNOWN;
    // The flag only picks the wording; nothing here moves the creature, so the caller must pass
    // what really happened.
    if (isFullParty) return name + "已发送到仓库,魔物队伍已满!<br>你可以在魔物队伍菜单访问这个魔物。";
    return name + "已加入你的队伍!<br>你可以重命名该魔物,在魔物子菜单你可以进行管理";
}

std::string cLanguage::creature_LeveledUp(const cCreatureParty* c) {
    return creatureName(c) + "达到了等级" + std::to_string(c ? c->mLevel : 0);
}

std::string cLanguage::creature_Died(const cCreatureParty* c) {
    return cTextCol::red(creatureName(c) + "已死亡!");
}

std::string cLanguage::creature_Revived(const cCreatureParty* c) {
    return cTextCol::green(creatureName(c) + "已经复活了!");
}

std::string cLanguage::creature_AddToPartyConfirmed(const cCreatureParty* c, std::string& titleIn) {
    titleIn = "分配魔物";
    return creatureName(c) + "已添加到你的当前队伍!";
}

std::string cLanguage::creature_RemoveFromParty(const cEntity* e, std::string& titleIn) {
    titleIn = "分配魔物";
    // The name comes from the party record, not from the entity, so an entity without one is shown
    // as unknown.
    const std::string name = creatureName(e ? e->mCreaturePartyData : nullptr);
    return "你确定要将" + name + "从你的队伍中移至仓库吗?<br><br>你之后随时可以将" + name + "取回队伍";
}

// Builds the question only; deleting after a yes is up to the caller.
std::string cLanguage::creature_PermaDelete(const cCreatureParty* c, std::string& titleIn) {
    titleIn = "删除魔物";
    return "你确定要永久删除" + creatureName(c) + "吗?<br><br>这个操作不可逆,这个魔物将永远消失。";
}

std::string cLanguage::creature_AddAttributePointFromItem(const cCreatureParty* c, int attributeIndexIn,
                                                          std::string& titleIn) {
    titleIn = "魔物强化";
    std::string attribute = GUI_UNKNOWN;
    // The index is checked against the name table before use. A bad one is logged and the message
    // still appears, with the unknown text as the attribute.
    if (attributeIndexIn >= 0 && attributeIndexIn < static_cast<int>(ATTRIBUTE_NAME_LONG_COL_QUOTES.size()))
        attribute = ATTRIBUTE_NAME_LONG_COL_QUOTES[attributeIndexIn];
    else
        cUtil::log("cLanguage::creature_AddAttributePointFromItem - unknown attribute index " +
                   std::to_string(attributeIndexIn));
    return creatureName(c) + "的" + attribute + "上升!";
}

std::string cLanguage::creature_UseMorphStonePrompt(const cCreatureParty* c, const cItemData* i, float potency,
                                                    float bonusMultIn, std::string& titleIn) {
    titleIn = "变形石";
    // Hard mode keeps less of the creature's strength through a morph.
    float keptFactor = potency * 100.0f;
    // Potency is a factor, turned into a percentage above: 0.5 gives 50, and hard mode lowers that
    // to 30. The scaling comes before the cut to whole percent, so the prompt shows the reduced
    // figure.
    if (cGameSettings::MODE_HARDMODE) keptFactor *= 0.6f;
    const std::string kept = std::to_string(truncated(keptFactor));
    // The bonus is the part above 1, so 1.25 adds " +25%" and 1 or less adds nothing. It is shown
    // beside the kept percentage, not multiplied into it.
    const std::string bonus =
        bonusMultIn > 1.0f ? cTextCol::gold(" +" + std::to_string(truncated((bonusMultIn - 1.0f) * 100.0f)) + "%")
                           : std::string();
    const std::string name = creatureName(c);
    return "使用" + (i ? i->getName() : GUI_UNKNOWN) + "到" + name + "?<br><br>这将重置" + name +
           "的等级到1级,但魔物会继承" + cTextCol::blue(kept + "%") + bonus +
           "的战斗能力和已获取的属性点(物品提供的属性点将保留)。";
}

std::string cLanguage::creature_UseMorphStoneComplete(const cCreatureParty* c, std::string& titleIn) {
    titleIn = "变形石";
    return creatureName(c) + "已成功变形并重置到1级!<br><br>反复使用将魔物重置到1级,将使其变得更强。";
}

std::string cLanguage::COMPANION_SWITCH_SUCCESS(const cEntity* eIn) {
    // A companion with player data goes by its player name; otherwise the entity's own name
    // serves, and a null entity reads as unknown.
    const std::string name = eIn && eIn->mPlayerData ? eIn->mPlayerData->mPlayerName
                                                     : (eIn ? eIn->getName_CharacterNameIfPossible() : GUI_UNKNOWN);
    return "已切换到 '" + cTextCol::gold(name) + "'";
}

std::string cLanguage::companion_Revived(const cPlayerData* p) {
    return cTextCol::green((p ? p->mPlayerName : GUI_UNKNOWN) + "已经复活了!");
}

// Every result starts with a line break, so several statuses can be appended one after another to
// a list.
std::string cLanguage::COMPANION_STATUS(const cEntity* e, const cPlayer* sourcePlayer) {
    if (!e) return "\n" + GUI_UNKNOWN;
    const std::string name = e->mPlayerData ? e->mPlayerData->mPlayerName : e->getName_CharacterNameIfPossible();
    // An entity without player data counts as not part of the game, so it can only read as dead or
    // inactive below.
    const int state = e->mPlayerData ? e->mPlayerData->mPlayerState : cPlayerData::STATE_INACTIVE_NOTPARTOFGAME;
    std::string part;
    if (state == cPlayerData::STATE_ACTIVE_IN_PARTY) {
        // Control is tested before death, so a companion steered by sourcePlayer reads as
        // controlled whatever mIsDead says. The null test keeps a missing sourcePlayer from
        // matching a companion that nobody controls.
        if (sourcePlayer && e->mControlledByPlayer == sourcePlayer)
            part = ": " + cTextCol::gold("控制中");
        else
            part = e->mIsDead ? ": " + cTextCol::red("死亡") : ": " + cTextCol::green("存活");
    } else if (e->mIsDead) {
        // Outside the active party death outranks the state, so a dead companion left waiting on
        // the map reads as dead, not waiting.
        part = ": " + cTextCol::red("死亡");
    } else {
        // Any state other than waiting falls through to inactive, including ones added later.
        part = state == cPlayerData::STATE_WAITING_ON_MAP ? ": 等待中" : ": 不活动";
    }
    return "\n" + name + part;
}
