/*
 * Builds, copies, scales and stores stat modifiers. The factories fix the kind and fill unused
 * fields with neutral values, while the copying paths duplicate the on-hit action so that two
 * buffs do not share their first one. Saving and loading run through the same four fields in the
 * same order. The icon table is static and stays empty until init has run.
 */
#include "combat/cBuff.h"

#include <exception>
#include <string>

#include "combat/cElementData.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/Atlas.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "rules/cAction.h"

namespace {

std::shared_ptr<cAction> copyFirst(const std::shared_ptr<cAction>& a) {
    return a ? std::make_shared<cAction>(*a) : nullptr;
}

// Elements are held by database index so that they fit the integer field; a null element becomes
// 0.
int elementId(const cElementData* e) {
    return e ? e->mIndexInDatabase : 0;
}

} // namespace

cBuff::cBuff(int typeIn, float amountIn, int customInt1In, std::shared_ptr<cAction> onHitActionIn)
    : mType(typeIn), mAmount(amountIn), mCustomInt1(customInt1In), mActionOnHit(std::move(onHitActionIn)) {}

// Only the amount is scaled: copying a buff of 0.5 with a multiplier of 3 gives 1.5, while the
// action's own values stay as they were.
cBuff::cBuff(const cBuff& copyIn, float amountMultIn)
    : mType(copyIn.mType), mAmount(copyIn.mAmount * amountMultIn), mCustomInt1(copyIn.mCustomInt1),
      mActionOnHit(copyFirst(copyIn.mActionOnHit)) {}

cBuff cBuff::crMovementSpeed(float amountIn) {
    return {TYPE_MOVEMENT, amountIn, 0, nullptr};
}
cBuff cBuff::crHPMult(float amountIn) {
    return {TYPE_HPMULT, amountIn, 0, nullptr};
}
cBuff cBuff::crElementModAttack(const cElementData* e, float amountIn) {
    return {TYPE_ELEMENTAL_MOD_ATTACK, amountIn, elementId(e), nullptr};
}
cBuff cBuff::crElementModDefence(const cElementData* e, float amountIn) {
    return {TYPE_ELEMENTAL_MOD_DEFENCE, amountIn, elementId(e), nullptr};
}
cBuff cBuff::crElementMultAttack(const cElementData* e, float amountIn) {
    return {TYPE_ELEMENTAL_MULT_ATTACK, amountIn, elementId(e), nullptr};
}
cBuff cBuff::crElementMultDefence(const cElementData* e, float amountIn) {
    return {TYPE_ELEMENTAL_MULT_DEFENCE, amountIn, elementId(e), nullptr};
}
cBuff cBuff::crEXPBoost(float amountIn) {
    return {TYPE_EXP_BOOST, amountIn, 0, nullptr};
}
cBuff cBuff::crSkillEXPBoost(float amountIn) {
    return {TYPE_SKILLEXP_BOOST, amountIn, 0, nullptr};
}
cBuff cBuff::crConfusion() {
    return {TYPE_HIDDEN_STATUSONLY_CONFUSION, 1.0f, 0, nullptr};
}
cBuff cBuff::crStealth(float amountIn) {
    return {TYPE_HIDDEN_STATUSONLY_STEALTH, amountIn, 0, nullptr};
}
cBuff cBuff::crWeaponOnHit_Action(std::shared_ptr<cAction> actionIn) {
    return {TYPE_WEAPON_ONHIT_ACTION, 1.0f, 0, std::move(actionIn)};
}
cBuff cBuff::crSpellAttackUp(float amountIn) {
    return {TYPE_SPELL_ATTACK_UP, amountIn, 0, nullptr};
}
cBuff cBuff::crCraftingBuff(float amountIn) {
    return {TYPE_CRAFT_CHANCE_BUFF, amountIn, 0, nullptr};
}

void cBuff::set(int typeIn, float valIn, float multIn, int customInt1In) {
    mType = typeIn;
    mAmount = valIn * multIn;
    mCustomInt1 = customInt1In;
}

void cBuff::set(const cBuff& copyIn) {
    // Without this test, assigning a buff to itself would replace its action with a fresh copy and
    // could free the old one under anyone holding a raw pointer to it.
    if (&copyIn == this) return;
    mType = copyIn.mType;
    mAmount = copyIn.mAmount;
    mCustomInt1 = copyIn.mCustomInt1;
    mActionOnHit = copyFirst(copyIn.mActionOnHit);
}

void cBuff::init() {
    pf::Atlas* atlas = cGameSettings::mSpriteAtlas_GUI;
    // The loop index is both the kind and the number in the sprite name, so renumbering a kind
    // means renaming its sprite. Without an atlas all the slots become null.
    for (int i = 0; i < MAXBUFFS; ++i)
        mSpriteBuff[static_cast<size_t>(i)] = atlas ? atlas->get("buffIcon" + std::to_string(i)) : nullptr;
}

pf::Sprite* cBuff::getItemBuffSpriteSafe(int buffTypeIn) {
    // The kind is a plain integer that parseFromString fills without a range test, so it is tested
    // here before it is used as an index.
    if (buffTypeIn < 0 || buffTypeIn >= MAXBUFFS) return nullptr;
    return mSpriteBuff[static_cast<size_t>(buffTypeIn)];
}

void cBuff::toSaveString(pf::BinaryWriter& writer) const {
    writer.writeInt32(mType);
    writer.writeFloat(mAmount);
    writer.writeInt32(mCustomInt1);
    cAction::toSaveString(mActionOnHit.get(), writer);
}

bool cBuff::parseFromString(pf::BinaryReader& reader) {
    try {
        // Must mirror toSaveString field by field; a change on one side alone shifts everything
        // read afterwards.
        mType = reader.readInt32();
        mAmount = reader.readFloat();
        mCustomInt1 = reader.readInt32();
        mActionOnHit = cAction::parseFromString(reader);
        return true;
    } catch (const std::exception& ex) {
        cUtil::log(std::string("ERROR - buff record unreadable: ") + ex.what());
        return false;
    }
}
