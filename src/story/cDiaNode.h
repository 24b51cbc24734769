#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rules/cAction.h"

class cShopData;
class cCharacterData;

// One node of the dialogue tree. Nodes live in the tree's arena (cDia) and are reused by the next tree, so a
// node never outlives the dialogue that built it.
class cDiaNode {
public:
    static constexpr int TYPE_NORMAL = 0;
    static constexpr int TYPE_CHOICE = 1;
    static constexpr int TYPE_SHOP = 2;
    static constexpr int TYPE_DIACONSTRUCTIONFUNCTION = 3;
    static constexpr int TYPE_BANK = 4;
    static constexpr int TYPE_HIDEDIALOGUEBOX = 5;
    static constexpr int TYPE_WAIT = 6;
    static constexpr int TYPE_CUTSCENE_EVENT = 7;

    // Builds a sub-tree when the runner reaches the node, and points the reference at its first node (null:
    // the dialogue ends there).
    using Delegate_DiaConstructionFunction = std::function<void(cDiaNode*&)>;

    std::string mText;
    int32_t mType = TYPE_NORMAL;
    cShopData* mShopData = nullptr;
    bool mSpeaker_IsPlayer = false;
    bool mSpeaker_IsCompanion = false;
    bool mSpeaker_IsNarration = false;
    cCharacterData* mSpeaker_OverrideCharacter = nullptr;
    float mWaitTime = 0.0f;
    cAction::Ptr mAction;
    cDiaNode* mDiaNode_Next = nullptr;
    int32_t mDiaNode_ChoicesTotal = 0;
    // Slots of the answer array: 4 on the first answer, 3 more whenever full.
    int32_t mDiaNode_ChoicesCapacity = 0;
    std::vector<cDiaNode*> mDiaNode_Choices;
    Delegate_DiaConstructionFunction mDiaConstructionFunction;

    // Back to a line of kind 0 with no text, keeping the storage for the next tree.
    void clear();
    // A negative kind means a line.
    void setData(const std::string& textIn, bool speakerIsPlayer, cCharacterData* speakerOverride, int typeOverride);
    void setData_Shop(const std::string& textIn, cShopData* shopIn);
    void setData_ChoiceSetup(const std::string& textIn);
    void setData_DiaConstructionFunction(Delegate_DiaConstructionFunction f);
    void action_Set(cAction::Ptr actionIn) { mAction = std::move(actionIn); }
    // A new empty answer from the tree's arena, appended to this node's answers.
    cDiaNode* createChoiceChild();
    cDiaNode* getChoiceSafe(int indexIn) const {
        return indexIn >= 0 && indexIn < mDiaNode_ChoicesTotal ? mDiaNode_Choices[static_cast<size_t>(indexIn)]
                                                               : nullptr;
    }
    void addChoiceNode(cDiaNode* n);
};
