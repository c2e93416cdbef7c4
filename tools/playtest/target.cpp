/*
 * Turns a target text into a scene object by collecting the objects whose path ends with it and
 * then choosing among them.
 */
#include "playtest/target.h"

#include <vector>

#include "playtest/failure.h"

namespace polvera::playtest {
namespace {

bool PathEndsWith(const SceneObject& object, std::string_view ending) {
    if (!ending.ends_with(object.name)) return false;
    ending.remove_suffix(object.name.size());
    if (ending.empty()) return true;
    // With "Menu/Play", an object named Play leaves "Menu/", and its parent must then match
    // "Menu". "Menu/AutoPlay" leaves "Menu/Auto", which has no slash at the end and fails.
    return ending.ends_with('/') && object.Parent() &&
           PathEndsWith(*object.Parent(), ending.substr(0, ending.size() - 1));
}

}  // namespace

SceneObject* FindTarget(std::string_view target) {
    if (target.empty()) return nullptr;
    std::vector<SceneObject*> matches;
    AllObjects().Visit([&](SceneObject& each) {
        if (PathEndsWith(each, target)) matches.push_back(&each);
    });
    // This has to come before the count is tested: a full path may also be the ending of a deeper
    // one.
    for (SceneObject* match : matches) {
        if (match->Path() == target) return match;
    }
    if (matches.size() > 1) {
        throw Failure("\"{}\" fits {} objects, such as \"{}\" and \"{}\"", target, matches.size(), matches[0]->Path(),
                      matches[1]->Path());
    }
    return matches.empty() ? nullptr : matches.front();
}

}  // namespace polvera::playtest
