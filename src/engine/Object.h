/*
 * Ties objects into a tree that owns its children and components, and searches that tree by
 * component type. AddComponent builds a component and passes it to Attach, which stores it and
 * reports it to the engine; the lookups then match it through As<T> and skip destroyed components.
 * Searches downward leave out inactive objects unless told otherwise, while GetComponent and the
 * search through ancestors ignore active flags.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/RectTransform.h"

namespace engine {

class Scene;

// A node of the object tree: a name, a tag, an own active flag, one rectangle,
// ordered children (owned) and components (owned).
class Object final : public Tracked {
public:
    explicit Object(std::string name = "Object");
    Object(const Object&) = delete;
    ~Object() override;

    std::string name;
    std::string tag;

    RectTransform& rect() { return _rect; }
    const RectTransform& rect() const { return _rect; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyed; }

    Object* Parent() const { return _parent; }
    // Moves the object under a new parent (none: a root of the active scene).
    void SetParent(Object* parent, bool keepWorldPosition = true);
    size_t ChildCount() const { return _children.size(); }
    // The index is not checked; it must be below ChildCount().
    Object* Child(size_t i) const { return _children[i].get(); }
    std::vector<Object*> Children() const;
    Object* FindChild(const std::string& childName) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsDescendantOf(const Object* ancestor) const;  // true for itself too

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object and its active descendants, in hierarchy order (depth first).
    template <class T>
    T* FindInDescendants(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindAllInDescendants(bool includeInactive = false) const;
    // Direct children only.
    template <class T>
    T* FindInChildren(bool includeInactive = false) const;
    // This object or the nearest ancestor carrying a T.
    template <class T>
    T* FindInAncestors() const;

    size_t ComponentCount() const { return _components.size(); }
    // Indexes the list as it is: unlike GetComponent, it can return a component already marked
    // destroyed. The index must be below ComponentCount().
    Component* ComponentAt(size_t i) const { return _components[i].get(); }

private:
    template <class T>
    void CollectInDescendants(std::vector<T*>& out, bool includeInactive) const;
    friend class Engine;
    friend class Component;
    Component* Attach(std::unique_ptr<Component> c);

    // The rectangle points back at this object, so an Object has to stay at one address for life.
    RectTransform _rect{*this};
    bool _activeSelf = true;
    // Once true, SetActive and SetParent do nothing, and ActiveInHierarchy is false for this
    // object and everything below it.
    bool _destroyed = false;
    bool _keptAcrossLoads = false;
    // Does not own: the parent owns this object through its _children. Null for a root.
    Object* _parent = nullptr;
    // Held by unique_ptr, so the raw pointers handed out stay valid when the list grows or is
    // reordered.
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

// T's constructor finishes before Attach sets _object, so it must not rely on its object yet. For
// a copyable T, _clone remembers the concrete type, so a copy can later be made through a
// Component reference without slicing; for other types it is not set here.
template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>) {
        c->_clone = [](const Component& from) -> Component* { return new T(static_cast<const T&>(from)); };
    }
    return static_cast<T*>(Attach(std::move(c)));
}

// The first match in list order wins, and Attach appends, so of two matching components the one
// added earlier is returned.
template <class T>
T* Object::GetComponent() const {
    for (auto& c : _components)
        if (auto* t = As<T>(c.get()); t && !c->IsDestroyed()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
        if (auto* t = As<T>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    return out;
}

template <class T>
T* Object::FindInDescendants(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : _children) {
        // Spares a call that would find nothing. The recursive call checks ActiveInHierarchy
        // again, which also rules out a destroyed child.
        if (!includeInactive && !child->_activeSelf) continue;
        if (auto* t = child->FindInDescendants<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::FindAllInDescendants(bool includeInactive) const {
    std::vector<T*> out;
    // The whole chain of parents is checked once, here; CollectInDescendants relies on it.
    if (!includeInactive && !ActiveInHierarchy()) return out;
    CollectInDescendants(out, includeInactive);
    return out;
}

// Below an active object, a child that is active itself is active in the hierarchy, so
// the walk checks only its own flags; one list takes every find.
template <class T>
void Object::CollectInDescendants(std::vector<T*>& out, bool includeInactive) const {
    for (auto& c : _components)
        if (auto* t = As<T>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    // With includeInactive the walk enters destroyed children too; only destroyed components are
    // still left out.
    for (auto& child : _children)
        if (includeInactive || (child->_activeSelf && !child->_destroyed)) child->CollectInDescendants(out, includeInactive);
}

// Tests the state in the hierarchy, so below an inactive object nothing is found unless
// includeInactive is set.
template <class T>
T* Object::FindInChildren(bool includeInactive) const {
    for (auto& child : _children) {
        if (!includeInactive && !child->ActiveInHierarchy()) continue;
        if (auto* t = child->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Object::FindInAncestors() const {
    for (const Object* o = this; o; o = o->_parent)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

// Defined here because it needs the complete Object. It may return the calling component itself,
// and it needs _object to be set, so it can't be used before Attach.
template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}

}  // namespace engine
