/*
 * Copies an object tree by recursion, one object a call. Each call rebuilds the component kinds it
 * knows through their getters and setters, then copies the children under the new object. Kinds it
 * does not know are left out and their type names collected for the caller.
 */
#include "platform/UiCopy.h"

#include <typeinfo>

#include "platform/CanvasGroup.h"
#include "platform/ClipRect.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"

namespace pf {

namespace {

// Image and Label share these settings through their Graphic base.
void copyGraphic(const Graphic& from, Graphic& to) {
    to.setColor(from.color());
    to.raycastTarget = from.raycastTarget;
}

Object* copyInto(const Object* src, Object* parent, std::vector<std::string>* skipped) {
    Object* o = Object::create(src->name(), parent);
    o->setLayer(src->layer());
    o->setLocalPosition(src->localPosition());
    o->setLocalRotation(src->localRotation());
    o->setLocalScale(src->localScale());
    for (const auto& c : src->components()) {
        if (c->isDestroyed()) continue;
        Component* made = nullptr;
        // The casts also match derived classes, so a class derived from Image would be copied as a
        // plain Image and not reported as skipped.
        if (auto* rt = dynamic_cast<const RectTransform*>(c.get())) {
            auto* n = o->addComponent<RectTransform>();
            n->setAnchors(rt->anchorMin(), rt->anchorMax());
            n->setPivot(rt->pivot());
            n->setAnchoredPosition(rt->anchoredPosition());
            n->setSizeDelta(rt->sizeDelta());
            made = n;
        } else if (auto* img = dynamic_cast<const Image*>(c.get())) {
            auto* n = o->addComponent<Image>(img->sprite());
            copyGraphic(*img, *n);
            n->fillAmount = img->fillAmount;
            made = n;
        } else if (auto* label = dynamic_cast<const Label*>(c.get())) {
            auto* n = o->addComponent<Label>(label->text());
            copyGraphic(*label, *n);
            n->setFontSize(label->fontSize());
            n->align = label->align;
            n->verticalAlign = label->verticalAlign;
            n->wrap = label->wrap;
            n->lineSpacing = label->lineSpacing;
            made = n;
        } else if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
            auto* n = o->addComponent<CanvasGroup>();
            n->alpha = group->alpha;
            n->interactable = group->interactable;
            n->blocksRaycasts = group->blocksRaycasts;
            made = n;
        } else if (dynamic_cast<const ClipRect*>(c.get())) {
            made = o->addComponent<ClipRect>();
        } else if (skipped) {
            // typeid on a reference to a polymorphic object names its actual class, not Component.
            // The text depends on the compiler, and a kind met twice is listed twice.
            const Component& kind = *c;
            skipped->push_back(typeid(kind).name());
        }
        // made is still null for a skipped kind.
        if (made) made->setEnabled(c->enabled());
    }
    // The copies go under o, so the list walked here does not grow during the loop.
    for (const Object* child : src->children())
        if (!child->isDestroyed()) copyInto(child, o, skipped);
    // Set last, when the components and children are already in place.
    o->setActive(src->activeSelf());
    return o;
}

} // namespace

Object* copyUiSubtree(const Object* source, std::vector<std::string>* skippedOut) {
    if (!source) return nullptr;
    return copyInto(source, source->parent(), skippedOut);
}

} // namespace pf
