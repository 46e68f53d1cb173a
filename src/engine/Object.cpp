/*
 * Keeps the object tree consistent: who owns whom, in what order, and which nodes count as active.
 * Ownership travels as a unique_ptr between a parent's child list and the engine, while _parent is
 * a plain back pointer. ActivateTree is called only when an object's state in the hierarchy really
 * flips.
 */
#include "engine/Object.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

Object::Object(std::string name_) : name(std::move(name_)) {}

Object::~Object() = default;

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->_parent)
        if (!o->_activeSelf || o->_destroyed) return false;
    return true;
}

// Under an inactive parent only the flag changes: the object was inactive in the hierarchy and
// stays so.
void Object::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) return;
    Engine::Current().NoteTreeChanged();
    bool parentActive = !_parent || _parent->ActiveInHierarchy();
    _activeSelf = active;
    if (parentActive) Engine::Current().ActivateTree(this, active);
}

// A snapshot of the list, so a loop over it is not upset when children are moved or reordered.
std::vector<Object*> Object::Children() const {
    std::vector<Object*> out;
    out.reserve(_children.size());
    for (auto& c : _children) out.push_back(c.get());
    return out;
}

Object* Object::FindChild(const std::string& childName) const {
    for (auto& c : _children)
        if (c->name == childName) return c.get();
    return nullptr;
}

bool Object::IsDescendantOf(const Object* ancestor) const {
    for (const Object* o = this; o; o = o->_parent)
        if (o == ancestor) return true;
    return false;
}

void Object::SetParent(Object* parent, bool keepWorldPosition) {
    if (_destroyed || parent == _parent) return;
    if (parent && parent->IsDescendantOf(this)) return;  // would make a loop
    auto& world = Engine::Current();
    bool wasActive = ActiveInHierarchy();
    // Read before the detach, since both depend on the old chain of parents. Rotation is not
    // carried over: localEulerAngles keeps its value.
    Vec3 worldPos = _rect.WorldPosition();
    Vec3 worldScale = _rect.LossyScale();

    std::unique_ptr<Object> self;
    world.DetachFromParentList(this, self);
    if (!self) return;
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(self));
    } else {
        world.AdoptRoot(std::move(self));
    }
    if (keepWorldPosition) {
        // Divides the new parent's scale out: a world scale of 2 under a parent scale of 4 becomes
        // a local 0.5. Where the parent's scale is 0, the world scale is used undivided.
        Vec3 parentScale = _parent ? _parent->_rect.LossyScale() : Vec3{1, 1, 1};
        auto safe = [](float a, float b) { return b != 0 ? a / b : a; };
        _rect.localScale = {safe(worldScale.x, parentScale.x), safe(worldScale.y, parentScale.y),
                            safe(worldScale.z, parentScale.z)};
        _rect.SetWorldPosition(worldPos);
    }
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) world.ActivateTree(this, nowActive);
}

int Object::SiblingIndex() const {
    if (!_parent) return 0;
    for (size_t i = 0; i < _parent->_children.size(); ++i)
        if (_parent->_children[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index is the final position: moving A to 2 in A B C D erases it, then inserts into B C D,
// giving B C A D.
void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& list = _parent->_children;
    int from = SiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == index) return;
    Engine::Current().NoteTreeChanged();
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

void Object::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()) - 1);
}

// The owner pointer and the list entry are in place before OnComponentAttached runs, so the engine
// can use both.
Component* Object::Attach(std::unique_ptr<Component> c) {
    c->_object = this;
    Component* raw = c.get();
    _components.push_back(std::move(c));
    Engine::Current().OnComponentAttached(raw);
    return raw;
}

}  // namespace engine
