#pragma once
#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace content {

// The name entry over whatever is open: the name as typed, a line saying what to do or why
// a name was refused, a letter picker for touch (A to Z, space, erase) and OK; the keyboard
// types too. Closes once a name is accepted and saved, then calls `accepted` with it.
// Returns the entry's root.
engine::Object* OpenNameEntry(const std::string& current, std::function<void(const std::string&)> accepted);

}  // namespace content
