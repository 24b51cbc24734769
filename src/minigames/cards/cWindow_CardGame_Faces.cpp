// The card faces' pictures: the rarity frames, backgrounds, element icons and the back of a card, looked up once
// by name in the pack's face atlas.
#include <algorithm>
#include <string>

#include "combat/cElementData.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "platform/Resources.h"

void cWindow_CardGame::faceSprites_Load() {
    const std::string atlas(FACE_ATLAS);
    mRarirtyFramesImages.fill(nullptr);
    mRarirtyFramesImages_SimplifiedHighContrast.fill(nullptr);
    mBackgroundImages.assign(std::size(FACE_BACKGROUNDS), nullptr);
    mElementImages.assign(std::size(FACE_ELEMENTS), nullptr);
    mSprite_BackOfCard = nullptr;
    mElementImages_ReportedUnlisted.clear();
    // Without the atlas every face falls back to plain colours: one line says so, not one per picture.
    if (!pf::Resources::exists(atlas + ".json")) {
        cUtil::log(cTextCol::red("ERROR - card faces: no atlas " + atlas + ", frames and icons left out"));
        return;
    }
    std::string missing;
    auto get = [&](const char* nameIn) {
        pf::Sprite* s = cUtil::sprite_LoadFromResources(atlas + "/" + nameIn);
        if (!s) missing += std::string(missing.empty() ? "" : ", ") + nameIn;
        return s;
    };
    for (size_t i = 0; i < 3; i++) {
        mRarirtyFramesImages[i] = get(FACE_FRAMES[i]);
        mRarirtyFramesImages_SimplifiedHighContrast[i] = get(FACE_FRAMES_HIGHCONTRAST[i]);
    }
    for (size_t i = 0; i < mBackgroundImages.size(); i++)
        mBackgroundImages[i] = get(FACE_BACKGROUNDS[i]);
    for (size_t i = 0; i < mElementImages.size(); i++)
        mElementImages[i] = get(FACE_ELEMENTS[i]);
    mSprite_BackOfCard = get(FACE_BACKOFCARD);
    if (!missing.empty())
        cUtil::log(cTextCol::red("ERROR - card faces: " + atlas + " lacks " + missing + ", those parts left out"));
}

pf::Sprite* cWindow_CardGame::elementIcon(const cElementData* elementIn) {
    if (!elementIn) return nullptr;
    const int id = elementIn->mIndexInDatabase;
    if (id >= 0 && id < static_cast<int>(mElementImages.size())) return mElementImages[static_cast<size_t>(id)];
    // Faces are redrawn every frame: the line goes out once per element row, not once per frame.
    if (std::find(mElementImages_ReportedUnlisted.begin(), mElementImages_ReportedUnlisted.end(), id) ==
        mElementImages_ReportedUnlisted.end()) {
        mElementImages_ReportedUnlisted.push_back(id);
        cUtil::log(
            cTextCol::red("ERROR - card faces: no element icon for element row " + std::to_string(id) + ", left out"));
    }
    return nullptr;
}
