/*
 * Builds a small battlefield in the game's static state: two player characters, eight other
 * entities in the general list, the ability table and one tile hidden from view. The constructor
 * fills the statics in an order its later steps rely on, and the destructor clears them again.
 * Several statics point straight at members of the pool, so it must outlive the code that reads
 * them, and two pools alive together would overwrite each other's crowd.
 */
#pragma once
// A fixed crowd around a player for the ability tests: who stands where, on which side, in which state.
#include <memory>
#include <string>
#include <vector>

#include "AbilityTables.h"
#include "HostileSides.h"
#include "combat/cEntityExtension_Status.h"
#include "combat/cStatusData.h"
#include "core/cGameSettings.h"
#include "entities/cCharacterData.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayerData.h"
#include "saves/cGameSaveManager.h"
#include "world/cMapManager.h"

namespace abilitytest {

class AbilityPool {
public:
    cStatusData poison;
    cFactionData players, monsters;
    cEntityData playerBody, monsterBody;
    cEntity user, companion;
    // In slot order of the general entity list.
    cEntity enemy, plainFriend, partyCreature, namedCharacter, deadFriend, darkEnemy, farEnemy, poisonedEnemy;
    std::vector<cEntity*> slots;
    std::unique_ptr<AbilityTables> tables;

    AbilityPool() {
        // The poison the rule sets exclude must exist before the ability table shares it.
        poison.mIndexInDatabase = 0;
        DBStatusBH::rDeplete_HP_Poison_ToEnemy = &poison;
        tables = std::make_unique<AbilityTables>();
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1;
        cMapManager::init();
        combattest::makeHostileSides(players, monsters, playerBody, monsterBody);
        place(user, &playerBody, 20, 20, 100);
        user.setAsPlayer();
        place(companion, &playerBody, 60, 60, 100);
        companion.setAsPlayer();
        // The empty middle seat makes code that walks this list meet a gap. The companion behind
        // it stands forty tiles from the user on both axes.
        cGameSaveManager::mPlayerEntitiesInGameSave = {&user, nullptr, &companion};
        // Map distances from the user at (20, 20): the enemy 1, the three living friends 1.5, 2
        // and 1.2, the dead friend 1, the poisoned enemy 0.8 and the far enemy 10.
        place(enemy, &monsterBody, 21, 20, 100);
        place(plainFriend, &playerBody, 21.5f, 20, 100);
        place(partyCreature, &playerBody, 22, 20, 50);
        makePartyCreature(partyCreature);
        place(namedCharacter, &playerBody, 20, 21.2f, 30);
        namedPlaceholder.mCharacterData = &character;
        namedPlaceholder.mCurrentFaction = &players;
        namedCharacter.mLinkedPlaceholder = &namedPlaceholder;
        place(deadFriend, &playerBody, 19, 20, 0);
        makePartyCreature(deadFriend);
        deadFriend.mIsDead = true;
        // On a tile hidden from view, yet near by scene distance: the darkness alone refuses it.
        place(darkEnemy, &monsterBody, 20.5f, 25, 100);
        // Must follow place, which sets the scene position from the map position. Afterwards the
        // two disagree: 0.5 away in the scene, about five tiles away on the map.
        darkEnemy.mPosition = user.mPosition + pf::Vec2{0.5f, 0};
        darkTile = cMapManager::getTile(20, 25);
        place(farEnemy, &monsterBody, 30, 20, 100);
        place(poisonedEnemy, &monsterBody, 20, 19.2f, 100);
        poisonStatus = std::make_unique<cEntityExtension_Status>(&poisonedEnemy);
        // The ability table's poison row: the status table may have replaced the one made above.
        const int poisonIndex = DBStatusBH::rDeplete_HP_Poison_ToEnemy->mIndexInDatabase;
        // One flag per status index, just long enough to reach the poison: index 0 gives a single
        // flag.
        poisonStatus->mHasStatus.assign(static_cast<size_t>(poisonIndex) + 1, false);
        poisonStatus->mHasStatus[static_cast<size_t>(poisonIndex)] = true;
        poisonedEnemy.mExtension_Status = poisonStatus.get();
        user.mPlayerData->creatureParty_Add(&partyCreature);
        user.mPlayerData->creatureParty_Add(&deadFriend);
        slots = {&enemy,      &plainFriend, &partyCreature, &namedCharacter,
                 &deadFriend, &darkEnemy,   &farEnemy,      &poisonedEnemy};
        setSlots(slots);
        cMapManager::mLOSEnabledFinal = true;
        darkTile->mIsLOSBlack = true;
    }
    // Resets to fixed values, not to those found by the constructor. The body runs before the
    // members are destroyed, so the pointers cleared here are never left dangling.
    ~AbilityPool() {
        darkTile->mIsLOSBlack = false;
        cMapManager::mLOSEnabledFinal = false;
        cGameSaveManager::mPlayerEntitiesInGameSave = {};
        for (cEntity*& s : cEntity::mStaticArray)
            s = nullptr;
        cEntity::mStaticArrayTotal = 0;
        // The status object is declared after the entities and so is destroyed before them; the
        // poisoned enemy has to let go of it first.
        for (cEntity* e : slots)
            e->mExtension_Status = nullptr;
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 0;
        DBStatusBH::rDeplete_HP_Poison_ToEnemy = nullptr;
    }
    // The array grows but does not shrink. After eight entries, a list of three leaves slots 3 to
    // 7 filled, and the total of 3 marks where the list ends.
    static void setSlots(const std::vector<cEntity*>& list) {
        if (cEntity::mStaticArray.size() < list.size()) cEntity::mStaticArray.resize(list.size(), nullptr);
        for (size_t i = 0; i < list.size(); ++i)
            cEntity::mStaticArray[i] = list[i];
        cEntity::mStaticArrayTotal = static_cast<int32_t>(list.size());
    }
    // The maximum is 100, so the percentage can be stored directly as hit points.
    static void place(cEntity& e, cEntityData* body, float x, float y, float hpPercent) {
        e.mIsActive = true;
        e.mEntityData = body;
        e.mStatTHP = 100;
        e.mStatHP_ = hpPercent;
        e.mMapPosition->set(x, y, 0);
        e.mPosition = e.mMapPosition->getOrmetPosition();
    }

private:
    cCharacterData character;
    cEntityPlaceholder namedPlaceholder;
    cTile* darkTile = nullptr;
    // Held through pointers so that the raw pointers kept by the entities stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<cCreatureParty>> creatures;
    std::unique_ptr<cEntityExtension_Status> poisonStatus;
    void makePartyCreature(cEntity& e) {
        creatures.push_back(std::make_unique<cCreatureParty>(&e));
        e.mCreaturePartyData = creatures.back().get();
        // A member takes its own faction, which capture sets to its leader's.
        e.mCreaturePartyData->mFaction = &players;
    }
};

} // namespace abilitytest
