#pragma once

#include <cstdint>
#include <string>

class cDiaNode;
class cGUIButton;
namespace pf {
class Label;
}

// One choice slot of the dialogue box, or one answer record before the slots are filled.
class cDialogueChoice {
public:
    int32_t mIndexInArray = 0;
    bool mIsActive = false;
    pf::Label* mText = nullptr;
    cGUIButton* mButton = nullptr;
    std::string mOnProcess_SubChapter;
    std::string mPreSorted_Text;
    cDiaNode* mPreSorted_DiaNode = nullptr;
    int32_t mPreSorted_Index = 0;

    void init(int32_t indexIn, cGUIButton* buttonIn, pf::Label* labelIn);
    void reset();
};
