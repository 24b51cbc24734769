/*
 * Swaps cutscenes in and out, at once or behind a fade to black, with the queued record, current
 * record and scene object held in DBCutscene's static members. A load or close request either
 * calls its fulfil method directly or hands it to the fade as an action. Both fulfil methods clear
 * the old cutscene through the same unload.
 */
#include "rules/cGameChanger.h"

#include "content/DBCutsceneBH.h"
#include "core/cUtil.h"
#include "platform/Object.h"
#include "rules/cAction.h"
#include "story/DBCutscene.h"
#include "story/cDialogueManager.h"
#include "story/cWindow_Dialogue.h"
#include "world/cCamera.h"
#include "world/cFadeManager.h"

namespace {
void hideDialogueBox() {
    if (cWindow_Dialogue::mSpecificClassInstance) cWindow_Dialogue::mSpecificClassInstance->request_Hide(nullptr);
}
} // namespace

void cGameChanger::cutscene_LoadRequest(const std::string& nameIn) {
    // Carries out a request still waiting on its fade before its queued pointer is overwritten
    // below.
    cutscene_LoadFulfil();
    DBCutscene::mCutsceneData_QueuedLoadRequest = DBCutscene::getFromName(nameIn);
    cCutsceneData* c = DBCutscene::mCutsceneData_QueuedLoadRequest;
    if (!c) {
        cUtil::log("Could not load cutscene! Name=" + nameIn);
        return;
    }
    if (c->mOnLoad_Dialogue_CloseDialogue) hideDialogueBox();
    if (!c->mOnLoad_DoScreenFade) {
        cutscene_LoadFulfil();
        return;
    }
    cFadeManager::request_FadeToBlack(1.0f, cAction::crCutsceneLoadFulfil(nullptr), nullptr, false);
}

void cGameChanger::cutscene_LoadFulfil() {
    // Runs before the null check, so the current cutscene goes even when nothing is queued.
    cutscene_UnloadCurrent_FinalAndImmediately();
    cCutsceneData* c = DBCutscene::mCutsceneData_QueuedLoadRequest;
    if (!c) return;
    DBCutscene::mCutsceneData_Current = c;
    if (c->mOnLoad_LoadPrefabOfNameSame) {
        // A missing scene object leaves the record loaded without one.
        if (pf::Object* o = cUtil::gameObject_InstantiateFromPrefab(std::string(DBCutsceneBH::PREFAB_PATH) + c->mIDName)) {
            const pf::Vec2 at = cCamera::mGameObjectInstance ? cCamera::mGameObjectInstance->position() : pf::Vec2{};
            o->setPosition(at);
            DBCutscene::mCurrentPrefebInstancedGameObject = o;
        }
    }
    if (DBCutscene::mInstance) DBCutscene::mInstance->doLogic_JustLoaded(c);
    if (c->mOnLoad_Dialogue_FlowPlayNext_WhenFinishedLoading) cDialogueManager::dia_Flow_RequestContinue();
}

void cGameChanger::cutscene_UnloadCurrent_FinalAndImmediately() {
    DBCutscene::mCutsceneData_Current = nullptr;
    if (DBCutscene::mCurrentPrefebInstancedGameObject) pf::Object::destroy(DBCutscene::mCurrentPrefebInstancedGameObject);
    // Cleared so that a repeated unload does not destroy the same object twice.
    DBCutscene::mCurrentPrefebInstancedGameObject = nullptr;
}

// Returns false only when no cutscene is current. True can mean that the close is still pending:
// with a fade, the record stays current until the fade's action runs.
bool cGameChanger::cutscene_CloseRequest() {
    cCutsceneData* c = DBCutscene::mCutsceneData_Current;
    if (!c) return false;
    if (c->mOnLoad_Dialogue_CloseDialogue) hideDialogueBox();
    if (c->mOnClose_DoScreenFade)
        cFadeManager::request_FadeToBlack(1.0f, cAction::crCutsceneCloseFulfil(nullptr), nullptr, false);
    else
        cutscene_CloseFulfil();
    return true;
}

void cGameChanger::cutscene_CloseFulfil() {
    const cCutsceneData* c = DBCutscene::mCutsceneData_Current;
    // Read before the unload, which nulls the current pointer; with no current cutscene the
    // dialogue is not continued.
    const bool continueDialogue = c && c->mOnLoad_Dialogue_FlowPlayNext_WhenFinishedLoading;
    cutscene_UnloadCurrent_FinalAndImmediately();
    if (continueDialogue) cDialogueManager::dia_Flow_RequestContinue();
}
