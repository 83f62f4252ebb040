#include "play/behaviour_name.h"

#include <unordered_set>

namespace {

// Names are never removed: a play uses a few dozen. The set's elements stay
// where they are as it grows.
std::unordered_set<std::string>& Names()
{
    static auto* names = new std::unordered_set<std::string>;
    return *names;
}

}  // namespace

const std::string& BehaviourName::Empty()
{
    static const std::string& empty = *Names().emplace().first;
    return empty;
}

const std::string& BehaviourName::Intern(std::string_view name)
{
    return *Names().emplace(name).first;
}
