#pragma once

#include <array>
#include <memory>

class cAction;
class cElementData;
namespace pf {
class BinaryReader;
class BinaryWriter;
class Sprite;
} // namespace pf

// A statistic modifier: a kind, an amount, the element of the element kinds, and the action chain of
// the on-hit kind. Owned by whatever holds it (an item definition or instance, a status row, a
// recipe record); every copy gets a new first action whose child chain stays shared.
class cBuff {
public:
    static constexpr int TYPE_NULL = 0;
    static constexpr int TYPE_MOVEMENT = 3;
    static constexpr int TYPE_HPMULT = 4;
    static constexpr int TYPE_COMBATSPEED_DISPLAYPURPOSESONLY = 5;
    static constexpr int TYPE_ELEMENTAL_MOD_ATTACK = 6;
    static constexpr int TYPE_ELEMENTAL_MOD_DEFENCE = 7;
    static constexpr int TYPE_ELEMENTAL_MULT_ATTACK = 8;
    static constexpr int TYPE_ELEMENTAL_MULT_DEFENCE = 9;
    static constexpr int TYPE_EXP_BOOST = 10;
    static constexpr int TYPE_SKILLEXP_BOOST = 11;
    static constexpr int TYPE_HIDDEN_STATUSONLY_CONFUSION = 12;
    static constexpr int TYPE_HIDDEN_STATUSONLY_STEALTH = 13;
    static constexpr int TYPE_WEAPON_ONHIT_ACTION = 14;
    static constexpr int TYPE_SPELL_ATTACK_UP = 15;
    static constexpr int TYPE_CRAFT_CHANCE_BUFF = 16;
    static constexpr int TYPE_KILLFRIENDLYNPC = 17;
    static constexpr int MAXBUFFS = 18;

    int mType = TYPE_NULL;
    float mAmount = 1.0f;
    int mCustomInt1 = 0;
    std::shared_ptr<cAction> mActionOnHit;

    // One icon per kind; kinds 1, 2 and 5 are never shown but keep their slot.
    inline static std::array<pf::Sprite*, MAXBUFFS> mSpriteBuff{};

    cBuff() = default;
    // Takes the action itself, not a copy.
    cBuff(int typeIn, float amountIn, int customInt1In, std::shared_ptr<cAction> onHitActionIn);
    // copyIn's kind and element with its amount scaled, and a new first action.
    cBuff(const cBuff& copyIn, float amountMultIn);
    cBuff(const cBuff& copyIn) : cBuff(copyIn, 1.0f) {}
    cBuff& operator=(const cBuff& copyIn) {
        set(copyIn);
        return *this;
    }

    // ---- Factories ----
    static cBuff crMovementSpeed(float amountIn);
    static cBuff crHPMult(float amountIn);
    static cBuff crElementModAttack(const cElementData* e, float amountIn);
    static cBuff crElementModDefence(const cElementData* e, float amountIn);
    static cBuff crElementMultAttack(const cElementData* e, float amountIn);
    static cBuff crElementMultDefence(const cElementData* e, float amountIn);
    static cBuff crEXPBoost(float amountIn);
    static cBuff crSkillEXPBoost(float amountIn);
    static cBuff crConfusion();
    static cBuff crStealth(float amountIn);
    static cBuff crWeaponOnHit_Action(std::shared_ptr<cAction> actionIn);
    static cBuff crSpellAttackUp(float amountIn);
    static cBuff crCraftingBuff(float amountIn);

    // Kind and element as passed, amount = valIn x multIn; the action stays.
    void set(int typeIn, float valIn, float multIn, int customInt1In);
    // Kind, amount and element of copyIn, and a new copy of its first action.
    void set(const cBuff& copyIn);

    // Fills the icons "buffIcon0" ... "buffIcon17" from the GUI atlas (load stage 0).
    static void init();
    // The icon of a kind, or none outside 0..17.
    static pf::Sprite* getItemBuffSpriteSafe(int buffTypeIn);
    static void resetAllForTest() { mSpriteBuff.fill(nullptr); }

    // type int32, amount float32, element int32, then the on-hit chain (a lone 0 byte for none).
    void toSaveString(pf::BinaryWriter& writer) const;
    // False, with one log line, when the record is cut short or garbled; what was read before the
    // failure is kept, the rest stays as it was.
    bool parseFromString(pf::BinaryReader& reader);
};
