/*
 * Maps each path to a builder in one static table and runs that builder anew on every instantiate;
 * the free functions go through the same lookup.
 */
#include "platform/Templates.h"

#include "platform/Log.h"
#include "platform/Object.h"

namespace pf {

void Templates::registerTemplate(const std::string& path, std::function<Object*()> builder) {
    // Registering a path again replaces its builder.
    sBuilders[path] = std::move(builder);
}

bool Templates::exists(const std::string& path) {
    return sBuilders.count(path) != 0;
}

Object* Templates::instantiate(const std::string& path, Object* parent) {
    auto it = sBuilders.find(path);
    if (it == sBuilders.end() || !it->second) {
        logWarning(fmt::format("instantiate: no template \"{}\"", path));
        return nullptr;
    }
    // A copy, so a builder that registers its own path again or calls reset() doesn't destroy the
    // function being run.
    auto builder = it->second;
    Object* o = builder();
    if (!o) {
        logWarning(fmt::format("instantiate: the template \"{}\" made nothing", path));
        return nullptr;
    }
    if (parent) o->setParent(parent, false);
    return o;
}

void Templates::reset() {
    sBuilders.clear();
}

Object* instantiate(const std::string& path, Object* parent) {
    return Templates::instantiate(path, parent);
}

Object* instantiate(const std::string& path, Vec2 worldPosition, Object* parent) {
    Object* o = Templates::instantiate(path, parent);
    // Placed after parenting, so the parent's transform can't shift it.
    if (o) o->setPosition(worldPosition);
    return o;
}

} // namespace pf
