#include "app/cCoreScenes.h"
#include "ambience/cAudioAmbienceManagerBH.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cWeatherManager.h"
#include "combat/cProjectileTemplates.h"

#include "app/cAppState_Game.h"
#include "app/cAppState_Launcher.h"
#include "app/cAppState_MainMenu.h"
#include "app/cAppState_Splash.h"
#include "app/cCore.h"
#include "content/DBItemBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBPOIBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBTerrainBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "input/cInputTemplates.h"
#include "input/cWindow_GamepadRemap_Window.h"
#include "input/cWindow_JoypadAssign.h"
#include "input/cWindow_KeyboardRemap_Window.h"
#include "items/trade/cWindow_Rewards.h"
#include "menus/cWindow_AppearanceEdit.h"
#include "menus/cWindow_Literature.h"
#include "menus/cWindow_Respawn_CrystalBean.h"
#include "menus/cWindow_SpeedRunWindow.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "minigames/cards/cWindow_CardSelection.h"
#include "minigames/fishing/cFishingGameLure.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/PixelPerfectCamera.h"
#include "platform/RectTransform.h"
#include "platform/Scenes.h"
#include "platform/ScreenTint.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"
#include "rogue/cWindow_RogueFloorChooser.h"
#include "saves/cMainMenu_Background.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "saves/cWindow_Options.h"
#include "saves/cWindow_SaveAnimation.h"
#include "story/cInteractionManager.h"
#include "story/cWindow_Dialogue.h"
#include "text/cLanguage.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/hud/cWindow_BigBlack.h"
#include "ui/hud/cWindow_BossHP.h"
#include "ui/hud/cWindow_Corners_Blood.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/hud/cWindow_Hotbar.h"
#include "ui/hud/cWindow_Minimap.h"
#include "ui/hud/cWindow_PlayerStats.h"
#include "ui/messages/cGUIProgressBar.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_QuickMessage.h"
#include "world/cCamera.h"
#include "world/cFadeManager.h"
#include "world/cMapPresenter.h"
#include "world/cWorldTemplates.h"

namespace {
pf::SpriteRenderer* addRect(pf::Object* o, pf::Color32 c, const char* layer, int order) {
    auto* sr = o->addComponent<pf::SpriteRenderer>(cUtil::sprite_WhiteUnit());
    sr->setColor(c);
    sr->setSortingLayer(layer);
    sr->setSortingOrder(order);
    return sr;
}

pf::TextRenderer* addLabel(pf::Object* parent, const char* name, const std::string& text, pf::Vec2 pos, float size,
                           int order) {
    pf::Object* o = pf::Object::create(name, parent);
    o->setLocalPosition(pos);
    auto* t = o->addComponent<pf::TextRenderer>(text);
    t->setFontSize(size);
    t->setSortingLayer("mapText");
    t->setSortingOrder(order);
    return t;
}

template <typename T> void addTableObject(const char* name) {
    pf::Object* o = pf::Object::create(name);
    o->addComponent<T>();
}
} // namespace

void cCoreScenes::buildCommon() {
    // A second entry object removes itself, so every scene can carry one.
    pf::Object::create("cCore")->addComponent<cCore>();
    addTableObject<DBItemBH>("DBItemBH");
    addTableObject<DBPOIBH>("DBPOIBH");
    addTableObject<DBMapObjectBH>("DBMapObjectBH");
    addTableObject<DBTerrainBH>("DBTerrainBH");
    addTableObject<DBRecipeBH>("DBRecipeBH");

    pf::Object* cam = createMainCamera();

    // The fade covers the camera's whole view in front of the world: one filled rectangle, not a scaled sprite.
    pf::Object* fade = pf::Object::create("ScreenFade", cam);
    auto* tint = fade->addComponent<pf::ScreenTint>(pf::Color32{0, 0, 0, 255});
    tint->setSortingLayer("mapText");
    tint->setSortingOrder(30000);
    fade->addComponent<cFadeManager>();
    cAudioAmbienceManagerBH::createInScene();
}

void cCoreScenes::buildSplash() {
    buildCommon();
    pf::Object* logo = pf::Object::create("SplashLogo");
    addRect(logo, {24, 30, 52, 255}, "terrain", 0);
    addLabel(logo, "SplashTitle", cLanguage::GAME_TITLE, {0, 0.1f}, 0.15f, 1);

    // The loading bar group on the GUI canvas: one fader over the bar and its message.
    // A bare canvas: the window framework's managers belong to the scenes with windows and would outlive this one.
    pf::Object* canvasRoot = pf::Object::create("SplashCanvas");
    canvasRoot->addComponent<pf::RectTransform>();
    auto* canvas = canvasRoot->addComponent<pf::Canvas>();
    canvas->referenceResolution = {static_cast<float>(cGameSettings::GUI_TARGETGUI_H) * 16.0f / 9.0f,
                                   static_cast<float>(cGameSettings::GUI_TARGETGUI_H)};
    canvas->matchWidthOrHeight = 1.0f;
    canvas->sortingOrder = 10;
    pf::Object* group = cGUITemplates::rectChild(canvasRoot, "LoadingResources", {620, 90}, {0, -400});
    group->addComponent<pf::CanvasGroup>();
    auto* fader = group->addComponent<cGUIModule_CanvasGroupFader>();
    pf::Object* message = cGUITemplates::rectChild(group, "LoadingMessage", {620, 40}, {0, 24});
    auto* label = message->addComponent<pf::Label>("Loading...");
    label->setFontSize(26.0f);
    label->setColor({220, 220, 220, 255});
    label->align = pf::TextAlign::Center;
    message->setActive(false);
    // A dark trough with its fill as first child, growing from the left edge.
    pf::Object* trough = cGUITemplates::rectChild(group, "LoadingBar", {600, 22}, {0, -16});
    trough->addComponent<pf::Image>()->setColor({40, 40, 48, 255});
    pf::Object* fill = pf::Object::create("fill", trough);
    auto* rt = fill->addComponent<pf::RectTransform>();
    rt->setAnchors({0, 0.5f}, {0, 0.5f});
    rt->setPivot({0, 0.5f});
    rt->setSizeDelta({596, 18});
    rt->setAnchoredPosition({2.0f, 0});
    fill->addComponent<pf::Image>()->setColor({120, 200, 255, 255});
    auto* bar = trough->addComponent<cGUIProgressBar>();
    bar->setImmediate(0, 1);
    bar->setActive(false);

    pf::Object* stateObject = pf::Object::create("AppState_Splash");
    auto* state = stateObject->addComponent<cAppState_Splash>();
    state->mLoadingResources_CanvasFader = fader;
    state->mLoadingResources_Message = message;
    state->mLoadingResources_ProgressBar = bar;
}

void cCoreScenes::buildMainMenu() {
    buildCommon();
    cGUITemplates::createGUIRoot();
    // Under every window: the menu's backdrop picture.
    cMainMenu_Background::createInScene();
    cWindow_MainMenu_GameSaveSlots::createInScene();
    cWindow_Options::createInScene();
    cWindow_QuickMessage::createInScene();
    cWindow_SaveAnimation::createInScene();
    // Last under the GUI root: the message box draws over every window.
    cWindow_Message::createInScene();
    pf::Object::create("AppState_MainMenu")->addComponent<cAppState_MainMenu>();
}

void cCoreScenes::buildGame() {
    buildCommon();
    // Kept across scenes: a later game scene's copy removes itself.
    cMapPresenter::createInScene();
    cGUITemplates::createGUIRoot();
    // The main seat's window set; the second seat's comes from its template when it joins.
    cPlayerWindowCollection::buildSet(cGUITemplates::windowParent(), false);
    for (bool second : {false, true})
        cWindow_PlayerStats::createInScene(second);
    for (bool second : {false, true})
        cWindow_Hotbar::createInScene(second);
    cWindow_JoypadAssign::createInScene();
    cWindow_KeyboardRemap_Window::createInScene();
    cWindow_GamepadRemap_Window::createInScene();
    cWindow_Options::createInScene();
    cWindow_Minimap::createInScene();
    cWindow_BossHP::createInScene();
    cWindow_Corners_Blood::createInScene();
    cWindow_Rewards::createInScene();
    cWindow_Respawn_CrystalBean::createInScene();
    cWindow_SpeedRunWindow::createInScene();
    cWindow_AppearanceEdit::createInScene();
    cWindow_RogueFloorChooser::createInScene();
    // Over the HUD, so no bar or minimap shows on the table, and under the card menus: the black screen, then
    // the card table over it.
    cWindow_BigBlack::createInScene();
    cWindow_CardGame::createInScene();
    // Under the books: the card rules book opens over the collection.
    cWindow_CardSelection::createInScene();
    cWindow_Literature::createInScene();
    cWindow_Fullmap::createInScene();
    cWindow_Dialogue::createInScene();
    // Above the menus: the detail panels describe what the menus show.
    for (bool second : {false, true})
        cSmartBoxContainer::createInScene(second);
    cWindow_QuickMessage::createInScene();
    cWindow_SaveAnimation::createInScene();
    // Last under the GUI root: the message box draws over every window.
    cWindow_Message::createInScene();
    // The rain, its splashes and the snow follow the camera.
    cWeatherManager::createInScene(cCamera::mInstance ? cCamera::mInstance->object() : nullptr);
    pf::Object* state = pf::Object::create("AppState_Game");
    state->addComponent<cAppState_Game>();
}

void cCoreScenes::buildLauncher() {
    buildCommon();
    pf::Object::create("AppState_Launcher")->addComponent<cAppState_Launcher>();
}

void cCoreScenes::registerAll() {
    cWorldTemplates::registerAll();
    cGUITemplates::registerAll();
    cProjectileTemplates::registerAll();
    cInputTemplates::registerAll();
    cInteractionManager::registerTemplate();
    cAudioSFX::registerTemplate();
    cFishingGameLure::registerTemplate();
    pf::Scenes::registerScene(SCENE_LAUNCHER, buildLauncher);
    pf::Scenes::registerScene(SCENE_SPLASH, buildSplash);
    pf::Scenes::registerScene(SCENE_MAINMENU, buildMainMenu);
    pf::Scenes::registerScene(SCENE_GAME, buildGame);
}

pf::Object* cCoreScenes::createMainCamera() {
    pf::Object* cam = pf::Object::create("Main Camera");
    cam->addComponent<pf::Camera>();
    // One designed tile is 12 art pixels and one scene unit; 132 pixels (11 tile rows) is the designed
    // view height, so a 16:9 screen shows a little over 11 rows at the largest whole zoom.
    auto* ppc = cam->addComponent<pf::PixelPerfectCamera>();
    ppc->pixelsPerUnit = cGameSettings::MAPPING_TILEDESIGNEDW;
    ppc->referenceResolution = {cGameSettings::MAPPING_PIXELPERFECTCAMERASIZE * 16 / 9,
                                cGameSettings::MAPPING_PIXELPERFECTCAMERASIZE};
    cam->addComponent<cCamera>();
    return cam;
}
