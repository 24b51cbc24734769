// Who cannot die and who is whose friend.
#include <gtest/gtest.h>

#include "combat/cFactionData.h"
#include "content/DBFactionBH.h"
#include "entities/EntityFixture.h"
#include "entities/cAIManager.h"
#include "entities/cCharacterData.h"
#include "entities/cEntityExtension_Mount.h"

namespace {

// Checks what an entity answers about immortality, friendship, boss rank, named character and
// level, by changing one input at a time and asking again. Most inputs hang off linked objects:
// player data for the hero, and the placeholder with its faction and character for the rat and
// bird. Tests lend these links the addresses of local objects, so they put the old pointers back
// before the locals go out of scope.
class EntityRelationsTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        // The player container is set up before the spawn, because the spawn is handed
        // cPlayer::mMainPlayer.
        cPlayer::staticContainer_Init();
        hero = cEntity::container_SpawnNew_AsPlayer(cPlayer::mMainPlayer);
        hero->initFromNewData(nullptr, true, false);
        rat = spawnFor(placeholder(DBEntityBH::de_Rat_S, 5, 5));
        bird = spawnFor(placeholder(DBEntityBH::de_Bird_Garden_1, 6, 5));
        entering.mState = cEntityExtension_Mount::STATE_ENTERING;
    }
    cEntity* hero = nullptr;
    cEntity* rat = nullptr;
    cEntity* bird = nullptr;
    // One mount extension, fixed in the entering state, is lent to both the hero and the rat, so
    // differing answers come from the kind of entity and not from the mount.
    cEntityExtension_Mount entering;
};

TEST_F(EntityRelationsTest, ImmortalityByKindStateAndFaction) {
    EXPECT_FALSE(hero->isImmortal());
    hero->mPlayerData->mImmortalAfterRespawn = 1;
    EXPECT_TRUE(hero->isImmortal()) << "respawn grace";
    hero->mPlayerData->mImmortalAfterRespawn = 0;
    hero->mPlayerData->mPlayerState = cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET;
    EXPECT_TRUE(hero->isImmortal()) << "a companion not yet unlocked";
    hero->mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
    // The same state makes the rat immortal further down; only for a player does it give no
    // protection.
    hero->mExtension_Mount = &entering;
    EXPECT_FALSE(hero->isImmortal()) << "getting on a mount does not protect a player";
    hero->mExtension_Mount = nullptr;

    EXPECT_TRUE(bird->isImmortal());
    EXPECT_FALSE(rat->isImmortal());
    rat->mAI_SubRoutine = cAIManager::SUBROUTINE_ENEMY_BOSS_IMMORTAL_WAITINGFORDIALOGUE;
    EXPECT_TRUE(rat->isImmortal()) << "a boss waiting to be spoken to";
    rat->mAI_SubRoutine = 0;
    rat->mExtension_Mount = &entering;
    EXPECT_TRUE(rat->isImmortal()) << "while getting on";
    rat->mExtension_Mount = nullptr;
    // The faction is a local that the placeholder only points to, so the link is cleared at the
    // end of the test.
    cFactionData guarded;
    guarded.mIsImmortal = true;
    rat->mLinkedPlaceholder->mCurrentFaction = &guarded;
    EXPECT_TRUE(rat->isImmortal()) << "by its placeholder's faction";
    rat->mLinkedPlaceholder->mCurrentFaction = nullptr;
}

TEST_F(EntityRelationsTest, FriendsByPlayerOrFactionRelationship) {
    cEntity* second = cEntity::container_SpawnNew_AsPlayer(nullptr);
    EXPECT_TRUE(hero->isFriendlyWith(second)) << "player characters are friends";
    EXPECT_FALSE(rat->isFriendlyWith(hero));
    EXPECT_FALSE(rat->isFriendlyWith(bird)) << "no faction, no friend";
    cFactionData rats, birds;
    // A faction's index is its position in the other faction's relationship list. The rats look up
    // entry 1 of their list and find 0.5, which is just enough; the birds look up entry 0 of
    // theirs and find 0.49, which is not.
    rats.mIndexInDatabase = 0;
    birds.mIndexInDatabase = 1;
    rats.mRelationshipWithOtherFaction_Current = {1.0f, 0.5f};
    birds.mRelationshipWithOtherFaction_Current = {0.49f, 1.0f};
    rat->mLinkedPlaceholder->mCurrentFaction = &rats;
    bird->mLinkedPlaceholder->mCurrentFaction = &birds;
    EXPECT_TRUE(rat->isFriendlyWith(bird)) << "at 0.5";
    EXPECT_FALSE(bird->isFriendlyWith(rat)) << "at 0.49: the relationship is one-sided";
    rat->mLinkedPlaceholder->mCurrentFaction = nullptr;
    bird->mLinkedPlaceholder->mCurrentFaction = nullptr;
}

// A player carrying the buff that lets it hit friendly characters is no friend of theirs either way round.
TEST_F(EntityRelationsTest, TheHitFriendlyBuffEndsTheFriendshipBothWays) {
    cFactionData friendlyFolk, players;
    friendlyFolk.mIndexInDatabase = 0;
    players.mIndexInDatabase = 1;
    friendlyFolk.mRelationshipWithOtherFaction_Current = {1.0f, 1.0f};
    players.mRelationshipWithOtherFaction_Current = {1.0f, 1.0f};
    // The friendly faction is a static pointer shared by the whole program, so it is kept here and
    // restored at the end.
    cFactionData* const before = DBFactionBH::rFriendlyCharacter;
    DBFactionBH::rFriendlyCharacter = &friendlyFolk;
    cEntity* townsman = rat;
    townsman->mLinkedPlaceholder->mCurrentFaction = &friendlyFolk;
    hero->mPlayerData->mAllowHitFriendlyNPCs = true;
    EXPECT_FALSE(hero->isFriendlyWith(townsman));
    EXPECT_FALSE(townsman->isFriendlyWith(hero));
    hero->mPlayerData->mAllowHitFriendlyNPCs = false;
    // A named character's faction override decides over its placeholder's faction.
    cCharacterData character;
    // The placeholder still carries friendlyFolk as its current faction, so getting outlaws back
    // shows that the override is consulted first.
    cFactionData outlaws;
    outlaws.mIndexInDatabase = 1;
    outlaws.mRelationshipWithOtherFaction_Current = {0.0f, 1.0f};
    character.mFactionOverride = &outlaws;
    townsman->mLinkedPlaceholder->mCharacterData = &character;
    EXPECT_EQ(townsman->getFaction(), &outlaws);
    townsman->mLinkedPlaceholder->mCharacterData = nullptr;
    townsman->mLinkedPlaceholder->mCurrentFaction = nullptr;
    DBFactionBH::rFriendlyCharacter = before;
}

// Bosses are the bodies of the boss range with a placeholder, the top of the range excluded.
TEST_F(EntityRelationsTest, BossesAreTheBodiesOfTheBossRange) {
    // The AI type is changed on a copy, which leaves the shared table row as it was for other
    // tests.
    cEntityData body = *DBEntityBH::de_Rat_S;
    rat->mEntityData = &body;
    for (auto [ai, boss] : {std::pair{199, false}, {200, true}, {201, true}, {298, true}, {299, false}}) {
        body.mAIType = ai;
        EXPECT_EQ(rat->isBoss(), boss) << ai;
    }
    // 201 has just counted as a boss, so the refusal below can come only from the missing
    // placeholder.
    body.mAIType = 201;
    cEntityPlaceholder* const p = rat->mLinkedPlaceholder;
    rat->mLinkedPlaceholder = nullptr;
    EXPECT_FALSE(rat->isBoss()) << "no placeholder, no boss";
    rat->mLinkedPlaceholder = p;
    rat->mEntityData = DBEntityBH::de_Rat_S;
}

} // namespace

// What an entity answers of the named character on its placeholder (its faction override and its name follow it),
// and the level an NPC's spells and summons go by: a party creature's own, else its body's.
TEST_F(EntityRelationsTest, ANamedCharacterComesFromThePlaceholderAndAPartyCreatureCountsItsOwnLevel) {
    EXPECT_EQ(rat->getCharacter(), nullptr);
    EXPECT_FALSE(rat->hasCharacterData());
    EXPECT_FALSE(hero->hasCharacterData()) << "a player character has no placeholder";
    cCharacterData bram("Bram");
    cFactionData guarded;
    bram.mFactionOverride = &guarded;
    rat->mLinkedPlaceholder->mCharacterData = &bram;
    EXPECT_EQ(rat->getCharacter(), &bram);
    EXPECT_TRUE(rat->hasCharacterData());
    EXPECT_EQ(rat->getFaction(), &guarded);
    EXPECT_EQ(rat->getName_CharacterNameIfPossible(), "Bram");
    rat->mLinkedPlaceholder->mCharacterData = nullptr;

    EXPECT_EQ(rat->getLevel_NPC(), DBEntityBH::de_Rat_S->mLevel);
    // The pet has the same body as the rat. Adding 30 to the party level keeps the two sources
    // apart, so reading the body's level by mistake would fail the check.
    cEntity* pet = cEntity::container_SpawnNew(DBEntityBH::de_Rat_S->mUniquePrefabData);
    cCreatureParty party(pet);
    party.mLevel = DBEntityBH::de_Rat_S->mLevel + 30;
    pet->setAsCreatureParty(DBEntityBH::de_Rat_S, nullptr, &party);
    EXPECT_EQ(pet->getLevel_NPC(), DBEntityBH::de_Rat_S->mLevel + 30);
    // The pet is switched off while the local party it was given still exists.
    pet->setActive(false);
}
