#include "play/behaviour_name.h"

#include "services/key_table.h"

#include <string_view>

namespace {

// Names are never removed: a play uses a few dozen. The table's texts stay
// where they are as it grows.
KeyTable<bool>& Names()
{
    static auto* names = new KeyTable<bool>;
    return *names;
}

}  // namespace

const std::string& BehaviourName::Empty()
{
    static const std::string& empty = Intern({});
    return empty;
}

const std::string& BehaviourName::Intern(std::string_view name)
{
    return *Names().FindOrAdd(name, true).key;
}
