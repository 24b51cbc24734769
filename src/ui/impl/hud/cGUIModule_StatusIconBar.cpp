/*
 * Shows an entity's active statuses as icons, filling the child images in order without gaps.
 * Setup collects one image per child and must come first, since a sync before it returns at once.
 */
#include "ui/hud/cGUIModule_StatusIconBar.h"

#include "combat/cEntityExtension_Status.h"
#include "combat/cStatusData.h"
#include "entities/cEntity.h"
#include "platform/Image.h"
#include "platform/Object.h"

void cGUIModule_StatusIconBar::fullyInit(cWindow*) {
    if (mHasInit || !object()) return;
    mHasInit = true;
    mStatusIconImageArray.clear();
    for (pf::Object* c : object()->children()) {
        pf::Image* img = c->getComponent<pf::Image>();
        if (!img) img = c->addComponent<pf::Image>();
        img->setEnabled(false);
        mStatusIconImageArray.push_back(img);
    }
}

void cGUIModule_StatusIconBar::sync(cEntity* e) {
    if (!mHasInit || !object()) return;
    const cEntityExtension_Status* s = e ? e->mExtension_Status : nullptr;
    if (!s || s->mTotal <= 0) {
        object()->setActive(false);
        return;
    }
    object()->setActive(true);
    size_t next = 0;
    // The smaller of the counter and the array size bounds the scan, so it can't run past the
    // array.
    const size_t total = std::min(static_cast<size_t>(s->mTotal), s->mStatusArray.size());
    for (pf::Image* icon : mStatusIconImageArray) {
        // With active, inactive and active statuses, the first icon takes entry 0 and the second
        // entry 2. Remaining icons are disabled, and statuses beyond the last icon are not shown.
        while (next < total && !(s->mStatusArray[next] && s->mStatusArray[next]->mIsActive))
            next++;
        if (next < total) {
            const cStatusData* d = s->mStatusArray[next]->mStatusData;
            icon->setSprite(d ? d->mGUISprite : nullptr);
            icon->setEnabled(true);
            next++;
        } else {
            icon->setEnabled(false);
        }
    }
}
