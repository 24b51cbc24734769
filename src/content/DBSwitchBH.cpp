#include "content/DBSwitchBH.h"

#include <string>

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBSkillBH.h"
#include "core/cFlag.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cSkillData.h"
#include "rules/cAction.h"
#include "story/cLock.h"
#include "text/cLanguage.h"
#include "world/DBMapObject.h"

DBSwitchBH::DBSwitchBH() {
    mInstance = this;
}

cSwitchData* DBSwitchBH::crS(int indexIn, int, int, int, bool isPermanent, cLock* lockIn,
                             std::shared_ptr<cAction> onActivated, std::shared_ptr<cAction> onDeactivated) {
    return cr(indexIn, isPermanent, std::move(onActivated), std::move(onDeactivated), "", lockIn, nullptr, nullptr);
}

cSwitchData* DBSwitchBH::crOrb(int indexIn, int, int, int, cPOIData* linkedPOIIn, const cFlag& flagIn, cLock* lockIn,
                               std::shared_ptr<cAction> onActivated, std::shared_ptr<cAction> onDeactivated) {
    return cr(indexIn, true, std::move(onActivated), std::move(onDeactivated), "", lockIn, &flagIn, linkedPOIIn);
}

cSwitchData* DBSwitchBH::crAbilityCoin(int amountToGive, int indexIn, int, int, int, cPOIData* linkedPOIIn,
                                       std::shared_ptr<cAction> onActivated, std::shared_ptr<cAction> onDeactivated) {
    cSwitchData* s =
        cr(indexIn, true, std::move(onActivated), std::move(onDeactivated), "", nullptr, nullptr, linkedPOIIn);
    if (s) s->mAbilityCoinsToGive = amountToGive;
    return s;
}

cSwitchData* DBSwitchBH::crEvent(int indexIn, int, int, int, std::shared_ptr<cAction> onActivated, cLock* lockIn) {
    return cr(indexIn, true, std::move(onActivated), nullptr, "", lockIn, nullptr, nullptr);
}

namespace {
int skillIndex(const cSkillData* s) {
    return s ? s->mIndexInDatabase : -1;
}
} // namespace

void DBSwitchBH::loadDatabase() {
    using S = cGameSettings;
    using P = DBPOIBH;
    setArraySize(750, 0);
    const auto story = [](int id) { return cAction::crCutsceneRequestSimpleID(id, nullptr); };
    // Rows stay at the numbers map files, dialogue scripts and story events use. LATER(content): the
    // builder, place and reward of each row not named below; until the world's maps place them, a row not
    // named here is a plain permanent switch.
    for (int i = 0; i <= 727; i++) {
        switch (i) {
        case 1:
            crS(i, 0, 0, 0, true,
                cLock::cr_PlayerLevel(10, nullptr, nullptr, "Secret Door",
                                      "Experience... is... required...\n\n0... 1... 2... 10..."),
                nullptr, nullptr);
            break;
        case 2:
            crOrb(i, 0, 0, 0, nullptr, cFlag::crOrb_Attribute(S::ATTRIBUTE_STR, 1), nullptr, nullptr, nullptr);
            break;
        case 11:
        case 12:
        case 13:
            crAbilityCoin(1, i, 0, 0, 0, P::rDungeon_AshwickSewer, nullptr, nullptr);
            break;
        case 14:
            crEvent(i, 0, 0, 0, cAction::crChaarcter_ForceSpeakTo(DBCharacterBH::rAshwick_Flein, false, nullptr),
                    nullptr);
            break;
        case 28:
        case 39:
        case 123:
            crS(i, 0, 0, 0, false, nullptr, nullptr, nullptr);
            break;
        case 76:
            crOrb(i, 0, 0, 0, P::rDungeon_YorgunMine, cFlag::crOrb_Experience(5000), nullptr, nullptr, nullptr);
            break;
        case 77:
            crOrb(i, 0, 0, 0, P::rDungeon_YorgunMine,
                  cFlag::crOrb_SkillExperience(skillIndex(DBSkillBH::rCraft_Mining), 4000), nullptr, nullptr, nullptr);
            break;
        case 147:
            crOrb(i, 0, 0, 0, P::rDungeon_Sinrock, cFlag::crOrb_Experience(12000), nullptr, nullptr, nullptr);
            break;
        case 212:
            crOrb(i, 0, 0, 0, P::rDungeon_BlacksteelFortress, cFlag::crOrb_Experience(25000), nullptr, nullptr,
                  nullptr);
            break;
        case 263:
            crOrb(i, 0, 0, 0, P::rDungeon_Torjunn, cFlag::crOrb_Experience(40000), nullptr, nullptr, nullptr);
            break;
        case 277:
            crOrb(i, 0, 0, 0, P::rDungeon_FeinhallRuin, cFlag::crOrb_Experience(10000), nullptr, nullptr, nullptr);
            break;
        case 213:
            crOrb(i, 0, 0, 0, P::rDungeon_BlacksteelFortress,
                  cFlag::crOrb_SkillExperience(skillIndex(DBSkillBH::rCraft_WeaponSmith), 15000), nullptr, nullptr,
                  nullptr);
            break;
        case 509:
            crOrb(i, 0, 0, 0, P::rDungeon_TinkersCave,
                  cFlag::crOrb_SkillExperience(skillIndex(DBSkillBH::rCraft_MagicWeaving), 20000), nullptr, nullptr,
                  nullptr);
            break;
        case 606:
            crOrb(i, 0, 0, 0, P::rSettlement_HouseOfVazi,
                  cFlag::crOrb_SkillExperience(skillIndex(DBSkillBH::rCraft_Alchemy), 5000), nullptr, nullptr, nullptr);
            break;
        case 390: {
            // The status-buff orb: its kind rewards nothing, and using it only turns the switch on.
            cFlag buff;
            buff.mInt1 = DBMapObject::FLAGTYPE_ORB_STATUSBUFF;
            crOrb(i, 0, 0, 0, nullptr, buff, nullptr, nullptr, nullptr);
            break;
        }
        case 378:
        case 389:
        case 691:
        case 692:
        case 693:
        case 694:
        case 695:
            crOrb(i, 0, 0, 0, nullptr, cFlag::crOrb_Attribute(S::ATTRIBUTE_STR + (i % 5), 1), nullptr, nullptr,
                  nullptr);
            break;
        case 640:
            crS(i, 0, 0, 0, true,
                cLock::cr_ItemReq(DBItemBH::rQuestItem_IceMainKey, 1, cLanguage::FROZENGATE_LOCK_TITLE,
                                  cLanguage::FROZENGATE_LOCK_DESC(), nullptr),
                cAction::crItemTake(DBItemBH::rQuestItem_IceMainKey, 1, nullptr), nullptr);
            break;
        case 649:
            // Stepping on it toggles it.
            crEvent(i, 0, 0, 0, story(1), nullptr)->mIsPermanent = false;
            break;
        case 663:
        case 701:
        case 702:
        case 703:
        case 716:
        case 717: {
            const int id = i == 663 ? 2 : i == 701 ? 3 : i == 702 ? 11 : i == 703 ? 20 : i == 716 ? 30 : 31;
            crEvent(i, 0, 0, 0, story(id), nullptr)->mEvent_AutoSetAsDoneOnSteppedOn = false;
            break;
        }
        case 718:
            crEvent(i, 0, 0, 0, story(32), nullptr);
            break;
        case 696:
            crS(i, 0, 0, 0, true,
                cLock::cr_PlayerLevel(50, nullptr, nullptr, "Secret Door", "Experience... is... required...\n\n50..."),
                nullptr, nullptr);
            break;
        case 708:
            crEvent(i, 0, 0, 0, cAction::crChaarcter_ForceSpeakTo(DBCharacterBH::rAshwick_Blonir, true, nullptr),
                    nullptr);
            break;
        default:
            if ((i >= 671 && i <= 685) || (i >= 687 && i <= 690))
                crAbilityCoin(1, i, 0, 0, 0, nullptr, nullptr, nullptr);
            else if (i >= 720 && i <= 725)
                crAbilityCoin(6, i, 0, 0, 0, nullptr, nullptr, nullptr);
            else
                crS(i, 0, 0, 0, true, nullptr, nullptr, nullptr);
            break;
        }
    }
    while (mTotal < 750)
        cr(mTotal, true, nullptr, nullptr, "", nullptr, nullptr, nullptr);
    completeLoadDatabase();
    cUtil::log("Database switch BH loaded! Total=" + std::to_string(mTotal));
}
