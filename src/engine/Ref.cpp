/*
 * Backs weak handles with a table of slots, each holding a target and a generation. A handle
 * resolves only while its generation matches the slot's, so releasing a target empties the handles
 * made to it without visiting them.
 */
#include "engine/Ref.h"

namespace engine {

namespace {
struct Slot {
    Tracked* target = nullptr;
    // Starts at 1 because generation 0 marks an empty handle.
    uint32_t generation = 1;
};
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);  // slot 0 is never used
    return slots;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
}  // namespace

std::vector<HandleTable::CopiedHandle>* HandleTable::copyLog = nullptr;

Tracked::Tracked() { HandleTable::Allocate(*this); }
Tracked::Tracked(const Tracked&) { HandleTable::Allocate(*this); }
Tracked::~Tracked() { HandleTable::Release(*this); }
void Tracked::Untrack() { HandleTable::Release(*this); }
bool Tracked::IsTracked() const { return _generation != 0 && HandleTable::Lookup(_index, _generation) == this; }

Tracked* HandleTable::Lookup(uint32_t index, uint32_t generation) {
    auto& slots = Slots();
    if (index >= slots.size()) return nullptr;
    const Slot& s = slots[index];
    return s.generation == generation ? s.target : nullptr;
}

void HandleTable::Allocate(Tracked& t) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].target = &t;
    t._index = index;
    t._generation = slots[index].generation;
}

void HandleTable::Release(Tracked& t) {
    // Lets Untrack be followed by the destructor: the second release does nothing.
    if (t._generation == 0) return;
    auto& slots = Slots();
    Slot& s = slots[t._index];
    if (s.target == &t && s.generation == t._generation) {
        s.target = nullptr;
        // After slot 5 is released at generation 1, a handle (5, 1) no longer matches generation
        // 2. Wrapping around skips 0.
        ++s.generation;
        if (s.generation == 0) s.generation = 1;
        FreeSlots().push_back(t._index);
    }
    t._generation = 0;
}

}  // namespace engine
