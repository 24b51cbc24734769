#pragma once

class cEntity;
class cCharacterData;

// An entity's part in a dialogue told as a visual novel: where it stands on screen and whether the dialogue waits
// for it. This game tells no dialogue that way, so nothing makes one; the staging service answers for entities
// that have none.
class cEntityExtension_VisualNovel {
public:
    cEntity* mLinkedEntity = nullptr;
    cCharacterData* mLinkedCharacterData = nullptr;
    int mOnScreenState = 0;
    bool mProcessNextDialogueFlowWhenFinishedMoving = false;
    // The dialogue goes on once the talking pose has ended.
    bool mProcessNextDialogueFlowWhenFinishedScope = false;
    bool mSetAsScopeTalkingWhenFinishedMoving = false;
    // The entity stands in front, talking.
    bool mTalkingScope_IsIn = false;

    explicit cEntityExtension_VisualNovel(cEntity* entityIn) : mLinkedEntity(entityIn) {}
};
