/*
 * Switches a visual-novel entity between its talking and background poses and lets the end of a
 * pose move the dialogue on. entity_SetScopeAnim_Talking notes on the entity whether the dialogue
 * should continue, and entity_HandleFinishedScope uses that note up when the pose ends. Entities
 * without the visual-novel extension are left alone.
 */
#include "story/cVisualNovelManager.h"

#include "entities/cEntity.h"
#include "entities/cEntityExtension_VisualNovel.h"
#include "entities/cSpineHelper.h"
#include "story/cDialogueManager.h"

void cVisualNovelManager::entity_HandleFinishedScope(cEntity* entityIn) {
    if (!entityIn || !entityIn->mExtension_VisualNovel) return;
    cEntityExtension_VisualNovel* vn = entityIn->mExtension_VisualNovel;
    if (!vn->mProcessNextDialogueFlowWhenFinishedScope) return;
    // Cleared first: a pose that ends twice must not skip a line.
    vn->mProcessNextDialogueFlowWhenFinishedScope = false;
    cDialogueManager::dia_Flow_RequestContinue();
}

void cVisualNovelManager::entity_SetScopeAnim_Talking(cEntity* entityIn, bool forceSkipToEnd,
                                                      bool processNextDialogueFlowWhenFinished) {
    if (!entityIn || !entityIn->mExtension_VisualNovel) return;
    // Stored before the pose starts, so a finish reported during play already finds this call's
    // choice.
    entityIn->mExtension_VisualNovel->mProcessNextDialogueFlowWhenFinishedScope = processNextDialogueFlowWhenFinished;
    scope_Play(entityIn, SPINEANIMNAME_SCOPE_TALKING, forceSkipToEnd, 1, true);
}

void cVisualNovelManager::entity_SetScopeAnim_Background(cEntity* entityIn, bool forceSkipToEnd) {
    if (!entityIn || !entityIn->mExtension_VisualNovel) return;
    scope_Play(entityIn, SPINEANIMNAME_SCOPE_BACKGROUND, forceSkipToEnd, 0, false);
}

// Callers check the extension first, as it is used here without a test. An entity without a spine
// helper still gets its sorting order and in-scope state.
void cVisualNovelManager::scope_Play(cEntity* entityIn, const char* animIn, bool forceSkipToEnd, int sortingOrderIn,
                                     bool inScopeIn) {
    if (cSpineHelper* spine = entityIn->mSpineHelper_Current_Ref)
        spine->play(animIn, false, SPINETRACK_SCOPE, !forceSkipToEnd, forceSkipToEnd, true, 1, false, 1, false);
    entityIn->setSortingOrder_Manual(sortingOrderIn);
    entityIn->mExtension_VisualNovel->mTalkingScope_IsIn = inScopeIn;
}
