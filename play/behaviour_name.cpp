#include "play/behaviour_name.h"

#include <functional>
#include <string_view>
#include <unordered_set>

namespace {

// Found by the text itself, without making a string of it.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

using NameSet = std::unordered_set<std::string, NameHash, std::equal_to<>>;

// Names are never removed: a play uses a few dozen. The set's elements stay
// where they are as it grows.
NameSet& Names()
{
    static auto* names = new NameSet;
    return *names;
}

}  // namespace

const std::string& BehaviourName::Empty()
{
    static const std::string& empty = *Names().emplace().first;
    return empty;
}

// Every spawned bullet names its behaviour: a name met before is only
// looked up (emplace would build a node to throw away).
const std::string& BehaviourName::Intern(std::string_view name)
{
    NameSet& names = Names();
    const auto known = names.find(name);
    return known != names.end() ? *known : *names.emplace(name).first;
}
