#pragma once

#include <array>
#include <string>
#include <vector>

#include "minigames/cards/cCardDeck_GameObject.h"
#include "minigames/cards/cCardSlot_GameObject.h"
#include "ui/cWindow.h"

class cGUIButton;
class cPlayer;
namespace pf {
class Label;
class Object;
struct Sprite;
} // namespace pf

// The card table: the row of slots, both decks, the turn decider, the names and scores, the game message and
// the take-a-card and rematch prompts. Made once in the game scene; the match manager drives it and the table
// draws what the match holds each frame, its cards gliding to their places. Clicks become the manager's
// requests.
// LATER(minigames/cards): the battle markers, the turn cursor, the logo skeleton and the banner's animator clip.
class cWindow_CardGame : public cWindow {
public:
    static constexpr int MAX_CARDSLOTS = 6;
    // Seconds the game message stays up.
    static constexpr float GAMEMESSAGE_SHOWTIME = 2.2f;
    // The layout's children.
    static constexpr const char* CHILD_SLOT = "cardSlots/slot";
    static constexpr const char* CHILD_DECK_P1 = "deckPlayer1";
    static constexpr const char* CHILD_DECK_P2 = "deckPlayer2";
    static constexpr const char* CHILD_TAKEACARDSLOT = "slotTakeACard";

    cGUIButton* mButton_Close = nullptr;
    std::array<cGUIButton*, MAX_CARDSLOTS> mCardSlot_Button{};
    std::array<pf::Label*, MAX_CARDSLOTS> mCardSlot_Label{};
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
    // What the names and prompt texts were last built from.
    struct TextsKey {
        int state = -1;
        const void* p1 = nullptr;
        const void* p2 = nullptr;
        const void* p2Character = nullptr;
        const void* chosen = nullptr;
        bool take = false, confirming = false, rematch = false;
        bool operator==(const TextsKey&) const = default;
    };
    TextsKey mTextsSynced;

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
    // Fills the lists above from the pack's face atlas; a missing atlas or picture writes one log line.
    void faceSprites_Load();
    // The list's entry, or none outside it.
    static pf::Sprite* faceSprite(const std::vector<pf::Sprite*>& listIn, int indexIn) {
        return indexIn >= 0 && indexIn < static_cast<int>(listIn.size()) ? listIn[static_cast<size_t>(indexIn)]
                                                                         : nullptr;
    }

    std::array<cCardSlot_GameObject, MAX_CARDSLOTS> mCardSlots;
    cCardDeck_GameObject mDeck_Player1;
    cCardDeck_GameObject mDeck_Player2;
    // The seat the window answers; none while the computer acts.
    cPlayer* mLinkedPlayer = nullptr;
    std::string mGameMessage_Current;
    float mTurnDecider_Angle = 0.0f;
    bool mTurnDecider_Shown = false;
    bool mCardSlots_Shown = false;
    bool mTakeACard_Shown = false;
    bool mTakeACard_Confirming = false;
    bool mRematch_Shown = false;
    int mScoreShown_Player1 = 0;
    int mScoreShown_Player2 = 0;

    cWindow_CardGame();
    ~cWindow_CardGame() override;
    static pf::Object* buildTemplate(pf::Object* parentIn);
    static cWindow_CardGame* createInScene();

    void onCreate() override;
    void fullyInit() override;
    void onActivated() override;
    void update() override;
    // Everything the match holds, drawn: the cards at their places (gliding there unless immediately), the
    // slot labels, names, scores, the decider, the message and the prompts.
    void syncViews(bool immediately);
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
            mCardSlots[static_cast<size_t>(i)].reset();
            mCardSlots[static_cast<size_t>(i)].mIndexInArray = i;
        }
    }
    void gameMessage_Request(const std::string& textIn) {
        mGameMessage_Current = textIn;
        mGameMessage_TimeLeft = GAMEMESSAGE_SHOWTIME;
    }
    void turnDecider_SyncAngle(float angleIn) { mTurnDecider_Angle = angleIn; }
    void syncScores(int p1In, int p2In) {
        mScoreShown_Player1 = p1In;
        mScoreShown_Player2 = p2In;
    }
};
