#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Anything a weak handle can point at: objects and components.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&);  // a copy gets a handle of its own
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();
    uint32_t HandleIndex() const { return _index; }
    uint32_t HandleGeneration() const { return _generation; }
    // Makes every handle to this read empty; called when it is destroyed for the game.
    void Untrack();
    bool IsTracked() const;

private:
    friend class HandleTable;
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

// One table of slots; a stale handle reads empty even after its slot is reused,
// because destroying bumps the slot's generation.
class HandleTable {
public:
    static Tracked* Lookup(uint32_t index, uint32_t generation);
    static void Allocate(Tracked& t);
    static void Release(Tracked& t);
    static uint64_t Key(uint32_t index, uint32_t generation) { return (uint64_t(index) << 32) | generation; }

    // While a subtree is copied, every handle copied is logged; once the copy is whole,
    // the handles that pointed into the original are pointed at the copy's counterparts.
    struct CopiedHandle {
        void* handle;
        uint64_t key;
        void (*retarget)(void* handle, Tracked* target);
    };
    static std::vector<CopiedHandle>* copyLog;
};

// A weak handle to an object or component: reads empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }
    Ref(const Ref& o) : _index(o._index), _generation(o._generation) { RemapIfCopying(); }
    template <class U>
    Ref(const Ref<U>& o) { Assign(static_cast<T*>(o.Get())); }
    Ref& operator=(const Ref& o) {
        _index = o._index;
        _generation = o._generation;
        RemapIfCopying();
        return *this;
    }
    Ref& operator=(T* p) { Assign(p); return *this; }
    Ref& operator=(std::nullptr_t) { _index = 0; _generation = 0; return *this; }

    T* Get() const {
        if (_generation == 0) return nullptr;
        return static_cast<T*>(HandleTable::Lookup(_index, _generation));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    void Assign(T* p) {
        if (p) {
            const Tracked* t = p;
            _index = t->HandleIndex();
            _generation = t->HandleGeneration();
        } else {
            _index = 0;
            _generation = 0;
        }
    }
    void RemapIfCopying() {
        if (!HandleTable::copyLog || _generation == 0) return;
        HandleTable::copyLog->push_back({this, HandleTable::Key(_index, _generation), &Retarget});
    }
    static void Retarget(void* handle, Tracked* target) {
        static_cast<Ref*>(handle)->Assign(static_cast<T*>(target));
    }
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

}  // namespace engine
