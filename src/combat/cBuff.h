#pragma once

#include <memory>
#include <vector>

class cAction;
namespace pf {
class Sprite;
}

// A statistic modifier: a buff kind, an amount, a custom integer (the element of element buffs)
// and an optional action run on hit.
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

    int mType = 0;
    float mAmount = 0.0f;
    int mCustomInt1 = 0;
    std::shared_ptr<cAction> mActionOnHit;

    cBuff() = default;
    cBuff(int typeIn, float amountIn, int customInt1In) : mType(typeIn), mAmount(amountIn), mCustomInt1(customInt1In) {}

    // Fills the buff icons from the interface atlas ("buffIcon" + kind). Runs after the atlases load.
    static void init();
    // The icon of a buff kind, or none.
    static pf::Sprite* getItemBuffSpriteSafe(int typeIn);

    inline static std::vector<pf::Sprite*> mBuffIconSprites;
};
