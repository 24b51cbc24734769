#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "minigames/cards/cCardBattleMarker_GameObject.h"
#include "minigames/cards/cCardDeck_GameObject.h"
#include "minigames/cards/cCardSlot_GameObject.h"
#include "minigames/cards/cCardTurnCursor.h"
#include "platform/Random.h"
#include "ui/cWindow.h"

class cCardGamePlayer;
class cElementData;
class cGUIButton;
class cGUIModule_CanvasGroupFader;
class cOrmetAnimationHelper;
class cPlayer;
class cSpineHelper;
namespace pf {
class Animator;
class CanvasGroup;
class Image;
class Label;
class Object;
class SkeletonGraphic;
struct Sprite;
} // namespace pf

// The card table: the row of slots, both decks, the turn decider, the names and scores, the game message and
// the take-a-card and rematch prompts. Made once in the game scene; the match manager drives it and the table
// draws what the match holds each frame, its cards gliding to their places. Clicks become the manager's
// requests. Its moving parts (battle markers, the turn cursor, the logo, the banner, the highlights and the cards'
// tilts and flips) advance in the same per-frame pass.
class cWindow_CardGame : public cWindow {
public:
    static constexpr int MAX_CARDSLOTS = 6;
    // Both side battles of one placement show together, and the stack's battle can start while their markers
    // still fade: six markers.
    static constexpr int MAX_BATTLEMARKERS = 6;
    // Seconds the game message stays up: the banner clip's length.
    static constexpr float GAMEMESSAGE_SHOWTIME = 2.2f;
    static constexpr const char* GAMEMESSAGE_ANIMATIONNAME = "cardGame_GameMessage";
    static constexpr const char* GAMELOGO_SKELETON = "Skeletons/cardGame_logo";
    static constexpr const char* GAMELOGO_SPINE_ANIM_PLAY = "show";
    static constexpr const char* GAMELOGO_SPINE_ANIM_EVENT_COMPLETE = "done";
    // The heights, in the table's space, to which battle markers rise: the normal one above the board and the
    // higher one for the lower card of a stack's battle.
    static constexpr float BATTLEMARKER_TARGET_NORMAL_Y = 124.0f;
    static constexpr float BATTLEMARKER_TARGET_HIGHER_Y = 176.0f;
    // Where the turn cursor stands for each side, and where it waits while no turn is shown.
    static constexpr pf::Vec2 TURNCURSOR_POSITION_P1{540.0f, -310.0f};
    static constexpr pf::Vec2 TURNCURSOR_POSITION_P2{540.0f, 310.0f};
    static constexpr pf::Vec2 TURNCURSOR_POSITION_ORIGINAL{700.0f, 0.0f};
    // The layout's placements for the turn cursor by each side.
    static constexpr const char* CHILD_TURNCURSOR_P1 = "myTurnCursorPositionP1";
    static constexpr const char* CHILD_TURNCURSOR_P2 = "myTurnCursorPositionP2";
    // The layout's placements for the two heights battle markers rise to.
    static constexpr const char* CHILD_MARKERTARGET_NORMAL = "locationBattleMarkerTargetNormal";
    static constexpr const char* CHILD_MARKERTARGET_HIGHER = "locationBattleMarkerTargetHigher";
    // The layout's children.
    static constexpr const char* CHILD_SLOT = "cardSlots/slot";
    static constexpr const char* CHILD_DECK_P1 = "deckPlayer1";
    static constexpr const char* CHILD_DECK_P2 = "deckPlayer2";
    static constexpr const char* CHILD_TAKEACARDSLOT = "slotTakeACard";
    static constexpr float DECIDER_POINTER_RADIUS = 58.0f;
    // Multipliers of the faders' speed: the decider and the board come in slower than they leave.
    static constexpr float FADE_SPEED_PANEL_IN = 0.7f;
    static constexpr float FADE_SPEED_PANEL_OUT = 0.9f;
    static constexpr float FADE_SPEED_PROMPT = 1.0f;

    // A part of the table shown and hidden by fading: it stays up while it fades out and leaves at nothing.
    struct FadingPanel {
        float mSpeedIn = 1.0f;
        float mSpeedOut = 1.0f;
        pf::Object* mObject = nullptr;
        cGUIModule_CanvasGroupFader* mFader = nullptr;
        bool mShown = false;
        void bind(pf::Object* objectIn);
        // Starts the fade in or out; asking again for the way it is going does not restart it.
        void request(bool inIn, bool immediatelyIn);
        // Once a fade out has reached nothing, the part leaves the table, so nothing on it takes a click.
        void update();
        // What the player sees of it: nothing while it is off the table.
        float alpha() const;
    };
    FadingPanel mFade_TurnDecider{FADE_SPEED_PANEL_IN, FADE_SPEED_PANEL_OUT};
    FadingPanel mFade_CardSlots{FADE_SPEED_PANEL_IN, FADE_SPEED_PANEL_OUT};
    FadingPanel mFade_TakeACard{FADE_SPEED_PROMPT, FADE_SPEED_PROMPT};
    FadingPanel mFade_Rematch{FADE_SPEED_PROMPT, FADE_SPEED_PROMPT};
    cGUIModule_CanvasGroupFader* mTakeACard_CanvasFader_TextBody = nullptr;

    cGUIButton* mButton_Close = nullptr;
    // Where a joypad coming to the table lands; the manager sets it as the focus moves between sides.
    cGUIButton* mCurrentDefaultButton = nullptr;
    std::array<cGUIButton*, MAX_CARDSLOTS> mCardSlot_Button{};
    std::array<pf::Label*, MAX_CARDSLOTS> mCardSlot_Label{};
    // Each count's plate in its stack's colour, flashed whenever its stack changes.
    std::array<pf::Image*, MAX_CARDSLOTS> mCardSlot_LabelColour{};
    std::array<cGUIModule_CanvasGroupFader*, MAX_CARDSLOTS> mCardSlot_LabelColour_CanvasFader{};
    // The slot's label syncs last drawn: each new one flashes the colour plate.
    std::array<int, MAX_CARDSLOTS> mCardSlot_LabelShown_Syncs{};
    pf::Object* mTransform_CardSlots = nullptr;
    pf::Object* mTransform_Deck_P1 = nullptr;
    pf::Object* mTransform_Deck_P2 = nullptr;
    pf::Object* mTransform_TakeACardSlot = nullptr;
    pf::Object* mTransform_TurnDecider = nullptr;
    pf::Object* mTransform_TurnDeciderPointer = nullptr;
    pf::Label* mText_PlayerName_P1 = nullptr;
    pf::Label* mText_PlayerName_P2 = nullptr;
    pf::Label* mText_Score_Value_P1 = nullptr;
    pf::Label* mText_Score_Value_P2 = nullptr;
    cGUIModule_CanvasGroupFader* mCanvasFader_Score_P1 = nullptr;
    cGUIModule_CanvasGroupFader* mCanvasFader_Score_P2 = nullptr;
    cGUIModule_CanvasGroupFader* mCanvasFader_Winner_P1 = nullptr;
    cGUIModule_CanvasGroupFader* mCanvasFader_Winner_P2 = nullptr;
    // One per slot, in slot order: shown over a full slot while a card is lifted.
    std::array<cGUIModule_CanvasGroupFader*, MAX_CARDSLOTS> mCantPlace_CanvasFaders{};
    std::array<bool, MAX_CARDSLOTS> mCantPlace_Shown{};
    std::array<cCardBattleMarker_GameObject, MAX_BATTLEMARKERS> mBattleMarkers;
    cCardTurnCursor mTurnCursor;
    pf::Vec2 mTurnCursor_OriginalLocalPosition = TURNCURSOR_POSITION_ORIGINAL;
    pf::Object* mTransform_MyTurnCursorPosition_Player1 = nullptr;
    pf::Object* mTransform_MyTurnCursorPosition_Player2 = nullptr;
    // Where the cursor stands for that side: its placement's local position, or the default spot without one.
    pf::Vec2 turnCursorPosition(bool player1In) const;
    pf::Object* mTransform_LocationBattleMarkerTargetNormal = nullptr;
    pf::Object* mTransform_LocationBattleMarkerTargetHigher = nullptr;
    // The height a battle marker rises to: its placement's local y, or the default height without one.
    float battleMarkerTargetY(bool higherIn) const;
    pf::Object* mGameLogo_Object = nullptr;
    pf::SkeletonGraphic* mGameLogo_SkeletonGraphic = nullptr;
    std::unique_ptr<cSpineHelper> mGameLogo_SpineHelper;
    pf::Animator* mGameMessage_Animator = nullptr;
    pf::CanvasGroup* mGameMessage_CanvasGroup = nullptr;
    std::unique_ptr<cOrmetAnimationHelper> mOrmetAnimationHelper_GameMessage;
    bool mWinnerShown_P1 = false;
    bool mWinnerShown_P2 = false;
    pf::Object* mGameMessage_Object = nullptr;
    pf::Label* mGameMessage_Text = nullptr;
    float mGameMessage_TimeLeft = 0.0f;
    pf::Object* mTakeACard_Object = nullptr;
    pf::Label* mTakeACard_Text_Winner = nullptr;
    pf::Label* mTakeACard_Text_Body = nullptr;
    cGUIButton* mTakeACard_Button_Confirm = nullptr;
    cGUIButton* mTakeACard_Button_Cancel = nullptr;
    pf::Object* mRematch_Object = nullptr;
    pf::Label* mRematch_Text_Body = nullptr;
    cGUIButton* mRematch_Button_Confirm = nullptr;
    cGUIButton* mRematch_Button_Cancel = nullptr;

    inline static cWindow_CardGame* mSpecificClassInstance = nullptr;

    // The card faces' pictures, shared by the table and the selection window. Rarity order: normal, framed,
    // shiny; elements by element row id. An entry the pack lacks stays none and its part is left out.
    static constexpr const char* FACE_ATLAS = "SpriteAtlas/cardFaces";
    static constexpr const char* FACE_FRAMES[3] = {"cardFrame_Normal", "cardFrame_Framed", "cardFrame_Shiny"};
    static constexpr const char* FACE_FRAMES_HIGHCONTRAST[3] = {"cardFrameSimple_Normal", "cardFrameSimple_Framed",
                                                                "cardFrameSimple_Shiny"};
    static constexpr const char* FACE_BACKGROUNDS[4] = {"cardBackground_0", "cardBackground_1", "cardBackground_2",
                                                        "cardBackground_3"};
    static constexpr const char* FACE_ELEMENTS[7] = {"cardElement_Physical", "cardElement_Magical", "cardElement_Fire",
                                                     "cardElement_Ice",      "cardElement_Earth",   "cardElement_Dark",
                                                     "cardElement_Light"};
    static constexpr const char* FACE_BACKOFCARD = "cardBack";
    // The cross over a card that cannot be chosen or taken; the card views' layout takes it.
    static constexpr const char* FACE_CROSS = "cardCross";
    std::array<pf::Sprite*, 3> mRarirtyFramesImages{};
    std::array<pf::Sprite*, 3> mRarirtyFramesImages_SimplifiedHighContrast{};
    std::vector<pf::Sprite*> mBackgroundImages;
    std::vector<pf::Sprite*> mElementImages;
    pf::Sprite* mSprite_BackOfCard = nullptr;
    // Element rows already reported as beyond the icon list.
    std::vector<int> mElementImages_ReportedUnlisted;
    // Fills the lists above from the pack's face atlas; a missing atlas or picture writes one log line.
    void faceSprites_Load();
    // The icon of the element row, or none: no element, or its picture left out of the pack (said once at load);
    // an element row the list does not reach writes one log line, once.
    pf::Sprite* elementIcon(const cElementData* elementIn);
    // The list's entry, or none outside it.
    static pf::Sprite* faceSprite(const std::vector<pf::Sprite*>& listIn, int indexIn) {
        return indexIn >= 0 && indexIn < static_cast<int>(listIn.size()) ? listIn[static_cast<size_t>(indexIn)]
                                                                         : nullptr;
    }

    std::array<cCardSlot_GameObject, MAX_CARDSLOTS> mCardSlots;
    cCardDeck_GameObject mDeck_Player1;
    cCardDeck_GameObject mDeck_Player2;
    std::string mGameMessage_Current;
    float mTurnDecider_Angle = 0.0f;

    cWindow_CardGame();
    ~cWindow_CardGame() override;
    static pf::Object* buildTemplate(pf::Object* parentIn);
    static cWindow_CardGame* createInScene();

    void onCreate() override;
    void fullyInit() override;
    void onActivated() override;
    void onDeactivated() override;
    void update() override;
    // The seat's detail panels are told to sync again, the table is made ready, and a table just opened shows no
    // turn highlight and no full-slot veil.
    void sync(bool hasJustOpenedIn);
    // Everything the match holds, drawn: the cards at their places (gliding there unless immediately), the
    // slot labels, names, scores, the decider, the message and the prompts.
    void syncViews(bool immediately);
    // The table's own draws (the tilt of a laid card): the rules' random sequence decides matches, so the views
    // never draw from it.
    pf::Random mRandom_Views{VIEWS_RANDOM_SEED};
    static constexpr int32_t VIEWS_RANDOM_SEED = 1301;
    // The tilt a card laid on a stack lands with: 8 to 13 degrees, either way.
    float tilt_ForLaidCard();
    // A card's place in its parent's space: its deck row, lifted, on its slot's stack or on the take-a-card slot.
    pf::Vec2 cardTargetPosition(const cCard_GameObject& cardIn) const;
    // The row place of card k of n with spacing a: a(n-1)(-1/2) + ka.
    static float rowX(int kIn, int nIn, float spacingIn) { return spacingIn * (nIn - 1) * -0.5f + kIn * spacingIn; }
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    // The joypad's cancel by the side on turn puts a lifted card back; otherwise the back sound and the quit
    // request (the forfeit question while playing).
    void button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;

    // The slot at that place of the row, or none outside it.
    cCardSlot_GameObject* getCardSlotSafe(int indexIn) {
        return indexIn >= 0 && indexIn < MAX_CARDSLOTS ? &mCardSlots[static_cast<size_t>(indexIn)] : nullptr;
    }
    void resetBoard() {
        for (int i = 0; i < MAX_CARDSLOTS; i++) {
            mCardSlots[static_cast<size_t>(i)].reset_ForAboutToPlayAGame();
            mCardSlots[static_cast<size_t>(i)].mIndexInArray = i;
        }
    }
    // Shows the banner with the text and plays its clip from the start, even over a message still showing.
    void gameMessage_Request(const std::string& textIn);
    // The logo swells in and, on its "done", leaves; nothing without a logo skeleton.
    virtual void animation_GameLogo_Play();
    // A marker not in use, else one still fading out, else any: never ignoreThisOneIn, none only when the
    // pool holds no other.
    cCardBattleMarker_GameObject* battleMarker_FindFree(const cCardBattleMarker_GameObject* ignoreThisOneIn);
    // Where the card's statistic of that index (0 left, 1 middle, 2 right) lies in the table's space once the
    // card has reached its place.
    pf::Vec2 cardStatPosition(const cCard_GameObject& cardIn, int statIndexIn) const;
    // The turn cursor glides to the side's deck and idles in its pose; none sends it back and hides it.
    void turnCursor_GoTo(const cCardGamePlayer* sideIn);
    void turnCursor_Reset();
    // Every marker, highlight and badge of a finished match, hidden at once.
    void animations_HideAllImmediately();
    // One frame of everything that moves on its own: markers, cursor, highlights, the cards' tilts and flips.
    void animations_Update(float dtIn);
    void turnDecider_SyncAngle();

    // The parts of the table the manager shows and hides as the match moves on. The decider and the board
    // always fade, whatever immediately says: a pop would hide who starts.
    void turnDecider_Show(bool immediatelyIn);
    void turnDecider_Hide(bool immediatelyIn);
    // The board's slots take clicks only while it is shown; a board fading out takes none from the start.
    void cardSlots_Show(bool immediatelyIn);
    void cardSlots_Hide(bool immediatelyIn);
    void cantPlaceHolders_SetAllHidden(bool immediatelyIn);
    // Each full slot shows its veil, the others hide theirs: a card has just been lifted to be placed.
    void cantPlaceHolders_SyncAllThatNeedShowing(bool immediatelyIn);
    void takeACard_Show_AsChooseCard();
    // The winner's chosen card: the computer's choice is told, a player is asked to confirm it.
    void takeACard_Show_AsConfirm();
    void takeACard_Hide(bool immediatelyIn);
    void rematch_Show();
    void rematch_Hide(bool immediatelyIn);
    void syncPlayerNames();
    // The labels take the sides' scores; a changed score flashes, and with the force both flash.
    void syncScores(bool forceFlashCanvasFadersIn);
    // The winner's badge of each side, shown for a side that won and hidden otherwise.
    void winnerBadges_Sync(bool immediatelyIn);

private:
    // The table's layout, part by part: the slots with their count plates and full-slot veils, the deck rows with
    // their turn glow and the take-a-card slot, the names, scores and winner badges with the turn decider, the
    // battle markers, turn cursor and logo, and the banner and the two prompts.
    static void buildTemplate_Slots(pf::Object* w);
    static void buildTemplate_Decks(pf::Object* w);
    static void buildTemplate_Scores(pf::Object* w);
    static void buildTemplate_MarkersAndLogo(pf::Object* w);
    static void buildTemplate_Prompts(pf::Object* w);
    // The same parts found again in the table the layout made, then the joypad's way between the buttons.
    void fullyInit_Slots(pf::Object* o);
    void fullyInit_DecksAndScores(pf::Object* o);
    void fullyInit_MarkersAndLogo(pf::Object* o);
    void fullyInit_Prompts(pf::Object* o);
    void fullyInit_JoypadNavigation();
    // One card of a row drawn: on its way to its place, or, out of play, leaving the table by its row.
    void syncViews_Card(const cCardDeck_GameObject* d, pf::Object* rowParent, cCard_GameObject& c, bool immediately,
                        float dtIn);
    void syncViews_LeavingCard(cCard_GameObject& c, bool immediately, float dtIn);
    void syncViews_SlotLabels(bool immediately);
    void syncViews_GameMessage(bool immediately);
    void syncScores_Sub(pf::Label* labelIn, cGUIModule_CanvasGroupFader* faderIn, int scoreIn, bool forceFlashIn);
    void setSlotButtonsClickable(bool valIn);
};
