#pragma once
#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {

class Object;

// A named builder that makes a new object tree and wires its references. Templates
// are written in src/content; game code holds them in fields and instantiates them.
class Template {
public:
    using Builder = std::function<Object*(Object* parent)>;
    Template() = default;
    Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

    const std::string& Name() const { return _name; }
    bool IsSet() const { return bool(_build); }
    explicit operator bool() const { return IsSet(); }

    // Under a parent (none: a root of the active scene). Created hooks run when the tree is whole.
    Object* Instantiate(Object* parent = nullptr) const;
    // At a world position and z rotation, optionally under a parent.
    Object* Instantiate(Vec3 worldPosition, float rotationZ, Object* parent = nullptr) const;
    template <class T>
    T* InstantiateAs(Object* parent = nullptr) const;

private:
    std::string _name;
    Builder _build;
};

}  // namespace engine
