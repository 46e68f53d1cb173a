#include "engine/Engine.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/Doubles.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/HorizontalLayoutGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PictureRenderer.h"
#include "engine/widgets/Slider.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : _previous(g_current) {
    g_current = this;
    _services.random = std::make_unique<RandomSource>(12345);
    _services.looks = std::make_unique<RandomSource>(54321);
    _services.log = std::make_unique<RecordingLog>();
    _services.text = std::make_unique<MemoryTextResources>();
    _services.saved = std::make_unique<MemorySavedIntegers>();
    _services.haptics = std::make_unique<RecordingHaptics>();
    _services.analytics = std::make_unique<RecordingAnalytics>();
    _services.audio = std::make_unique<RecordingAudio>();
    _services.clipboard = std::make_unique<RecordingClipboard>();
    _services.announcer = std::make_unique<RecordingAnnouncer>();
    _scheduler.SetClock(&_clock);
}

Engine::~Engine() {
    Engine* outer = g_current;
    g_current = this;
    while (!_activeScene.roots.empty()) Destroy(_activeScene.roots.back().get());
    while (!_keptRoots.empty()) Destroy(_keptRoots.back().get());
    _scheduler.Clear();
    FreeGraveyard();
    _locals.clear();
    g_current = outer == this ? _previous : outer;
}

Engine& Engine::Current() { return *g_current; }

size_t Engine::NextLocalIndex() {
    static size_t next = 0;
    return next++;
}
bool Engine::HasCurrent() { return g_current != nullptr; }

Engine::CurrentScope::CurrentScope(Engine& world) : _outer(g_current) { g_current = &world; }
Engine::CurrentScope::~CurrentScope() { g_current = _outer; }

// ---- scenes ----

void Engine::RegisterScene(const std::string& name, SceneBuilder build) {
    _sceneBuilders.emplace_back(name, std::move(build));
}

int Engine::SceneBuildIndex(const std::string& name) const {
    for (size_t i = 0; i < _sceneBuilders.size(); ++i)
        if (_sceneBuilders[i].first == name) return static_cast<int>(i);
    return -1;
}

void Engine::LoadScene(const std::string& name) {
    int index = SceneBuildIndex(name);
    if (index < 0) {
        _services.log->Error("no scene named '" + name + "'");
        return;
    }
    _pendingLoad = index;
}

void Engine::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        _services.log->Error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    _pendingLoad = buildIndex;
}

void Engine::ReloadActiveScene() {
    if (_activeScene.buildIndex >= 0) _pendingLoad = _activeScene.buildIndex;
}

const std::string& Engine::ActiveSceneName() const { return _activeScene.name; }
int Engine::ActiveSceneBuildIndex() const { return _activeScene.buildIndex; }

void Engine::LoadSceneNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) return;
    // Everything that is not kept goes; kept objects stay as they are.
    while (!_activeScene.roots.empty()) Destroy(_activeScene.roots.back().get());
    _activeScene.name = _sceneBuilders[buildIndex].first;
    _activeScene.buildIndex = buildIndex;
    _sceneAwaitingStart = true;
    BuildScope scope;
    auto build = _sceneBuilders[buildIndex].second;  // a builder may register or load scenes
    build();
}

void Engine::PerformPendingLoad() {
    if (_pendingLoad < 0) return;
    int index = _pendingLoad;
    _pendingLoad = -1;
    LoadSceneNow(index);
}

void Engine::KeepAcrossLoads(Object* root) {
    if (!root || root->_destroyed) return;
    if (root->_parent) root->SetParent(nullptr, true);
    if (root->_keptAcrossLoads) return;
    auto& roots = _activeScene.roots;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == root; });
    if (it == roots.end()) return;
    root->_keptAcrossLoads = true;
    NoteTreeChanged();
    _keptRoots.push_back(std::move(*it));
    roots.erase(it);
}

std::vector<Object*> Engine::Roots() const {
    std::vector<Object*> out;
    for (auto& r : _activeScene.roots) out.push_back(r.get());
    for (auto& r : _keptRoots) out.push_back(r.get());
    return out;
}

// ---- objects ----

Object* Engine::CreateObject(const std::string& name, Object* parent) {
    NoteTreeChanged();
    auto o = std::make_unique<Object>(name);
    Object* raw = o.get();
    if (parent && !parent->_destroyed) {
        raw->_parent = parent;
        parent->_children.push_back(std::move(o));
    } else {
        AdoptRoot(std::move(o));
    }
    return raw;
}

void Engine::AdoptRoot(std::unique_ptr<Object> o) {
    NoteTreeChanged();
    o->_parent = nullptr;
    o->_keptAcrossLoads = false;
    _activeScene.roots.push_back(std::move(o));
}

void Engine::DetachFromParentList(Object* o, std::unique_ptr<Object>& out) {
    NoteTreeChanged();
    auto take = [&](std::vector<std::unique_ptr<Object>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == o; });
        if (it == list.end()) return false;
        out = std::move(*it);
        list.erase(it);
        return true;
    };
    if (o->_parent)
        take(o->_parent->_children);
    else if (!take(_activeScene.roots))
        take(_keptRoots);
    o->_parent = nullptr;
    o->_keptAcrossLoads = false;
}

namespace {
void CloneTree(const Object& from, Object* to, std::unordered_map<uint64_t, Tracked*>& map, Engine& world) {
    to->name = from.name;
    to->tag = from.tag;
    to->rect() = from.rect();
    if (!from.ActiveSelf()) to->SetActive(false);
    map[HandleTable::Key(from.HandleIndex(), from.HandleGeneration())] = to;
    for (size_t i = 0; i < from.ComponentCount(); ++i) {
        const Component* c = from.ComponentAt(i);
        if (c->IsDestroyed()) continue;
        Component* copy = world.CloneComponentInto(*c, to);
        if (copy) map[HandleTable::Key(c->HandleIndex(), c->HandleGeneration())] = copy;
    }
    for (size_t i = 0; i < from.ChildCount(); ++i) {
        const Object* child = from.Child(i);
        if (child->IsDestroyed()) continue;
        CloneTree(*child, world.CreateObject(child->name, to), map, world);
    }
}
}  // namespace

Component* Engine::CloneComponentInto(const Component& c, Object* to) {
    if (!c._clone) {
        _services.log->Error("a component on '" + c.object().name + "' cannot be copied");
        return nullptr;
    }
    std::unique_ptr<Component> copy(c._clone(c));
    return to->Attach(std::move(copy));
}

Object* Engine::Copy(const Object& original, Object* parent) {
    BuildScope scope;
    std::vector<HandleTable::CopiedHandle> log;
    auto* outerLog = HandleTable::copyLog;
    HandleTable::copyLog = &log;
    std::unordered_map<uint64_t, Tracked*> map;
    // Built as a root first: the parent may lie inside the original, and the copy must not
    // copy itself.
    Object* root = CreateObject(original.name, nullptr);
    CloneTree(original, root, map, *this);
    HandleTable::copyLog = outerLog;
    for (auto& h : log) {
        auto it = map.find(h.key);
        if (it != map.end()) h.retarget(h.handle, it->second);
    }
    if (parent) root->SetParent(parent, false);
    return root;
}

void Engine::Destroy(Object* o) {
    if (!o || o->_destroyed) return;
    NoteTreeChanged();
    std::unique_ptr<Object> owned;
    DetachFromParentList(o, owned);
    DestroyTree(o);
    if (owned) _graveyardObjects.push_back(std::move(owned));
}

void Engine::DestroyTree(Object* o) {
    o->_destroyed = true;
    for (size_t i = 0; i < o->_components.size(); ++i) DestroyComponentHooks(o->_components[i].get());
    for (size_t i = 0; i < o->_children.size(); ++i) DestroyTree(o->_children[i].get());
    o->Untrack();
}

void Engine::DestroyComponentHooks(Component* c) {
    if (c->_destroyed) return;
    c->_destroyed = true;
    if (c->_live) {
        c->_live = false;
        c->OnDisabled();
    }
    if (c->_created) c->OnDestroyed();
    _scheduler.StopAllOf(c);
    _scheduler.CancelAllOf(c);
    c->Untrack();
}

void Engine::Destroy(Component* c) {
    if (!c || c->_destroyed) return;
    NoteTreeChanged();
    DestroyComponentHooks(c);
    auto& list = c->_object->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        _graveyardComponents.push_back(std::move(*it));
        list.erase(it);
    }
}

void Engine::FreeGraveyard() {
    // Freeing can run destructors that destroy more; loop until quiet.
    while (!_graveyardObjects.empty() || !_graveyardComponents.empty()) {
        auto objects = std::move(_graveyardObjects);
        auto components = std::move(_graveyardComponents);
        _graveyardObjects.clear();
        _graveyardComponents.clear();
    }
}

Object* Engine::FindWithTag(const std::string& tag) {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

namespace {
void CollectTagged(Object* o, const std::string& tag, std::vector<Object*>& out) {
    if (!o->ActiveSelf() || o->IsDestroyed()) return;
    if (o->tag == tag) out.push_back(o);
    for (size_t i = 0; i < o->ChildCount(); ++i) CollectTagged(o->Child(i), tag, out);
}
}  // namespace

std::vector<Object*> Engine::FindAllWithTag(const std::string& tag) {
    std::vector<Object*> out;
    for (Object* r : Roots()) CollectTagged(r, tag, out);
    return out;
}

// ---- life cycle ----

Engine::BuildScope::BuildScope() { ++Engine::Current()._buildDepth; }

Engine::BuildScope::~BuildScope() {
    Engine& e = Engine::Current();
    if (--e._buildDepth > 0) return;
    while (!e._pendingCreated.empty()) {
        auto pending = std::move(e._pendingCreated);
        e._pendingCreated.clear();
        for (auto& ref : pending) {
            Component* c = ref.Get();
            if (!c) continue;
            c->_pendingCreate = false;
            if (c->_object->ActiveInHierarchy()) e.RunCreated(c);
        }
    }
}

void Engine::OnComponentAttached(Component* c) {
    NoteTreeChanged();
    ListByKind(c);
    if (_buildDepth > 0) {
        c->_pendingCreate = true;
        _pendingCreated.emplace_back(c);
        return;
    }
    if (c->_object->ActiveInHierarchy()) RunCreated(c);
}

void Engine::RunCreated(Component* c) {
    if (c->_created || c->_destroyed) return;
    NoteTreeChanged();  // one more component is live, maybe with no other change to say so
    c->_created = true;
    c->OnCreated();
    if (!c->_destroyed && c->_enabled && c->_object->ActiveInHierarchy()) RunEnabled(c);
}

void Engine::RunEnabled(Component* c) {
    if (c->_live || c->_destroyed) return;
    c->_live = true;
    c->OnEnabled();
}

void Engine::RunDisabled(Component* c) {
    if (!c->_live) return;
    c->_live = false;
    c->OnDisabled();
    _scheduler.StopAllOf(c);
}

void Engine::ActivateTree(Object* o, bool becameActive) {
    if (!o || o->_destroyed) return;
    NoteTreeChanged();
    for (size_t i = 0; i < o->_components.size(); ++i) {
        Component* c = o->_components[i].get();
        if (c->_destroyed) continue;
        if (becameActive) {
            if (!c->_created) {
                if (!c->_pendingCreate) RunCreated(c);
            } else if (c->_enabled && o->ActiveInHierarchy()) {
                RunEnabled(c);
            }
        } else {
            RunDisabled(c);
        }
    }
    auto children = o->Children();
    for (Object* child : children)
        if (child->_activeSelf && child->_parent == o) ActivateTree(child, becameActive);
}

std::shared_ptr<const Engine::WalkedList> Engine::WalkComponents() const {
    auto out = std::make_shared<WalkedList>();
    if (_walks.components) out->reserve(_walks.components->size());
    auto visit = [&](auto& self, const Object* o) -> void {
        if (!o->_activeSelf || o->_destroyed) return;
        for (auto& c : o->_components) out->push_back({c.get(), Ref<Component>(c.get())});
        for (auto& child : o->_children) self(self, child.get());
    };
    for (auto& r : _activeScene.roots) visit(visit, r.get());
    for (auto& r : _keptRoots) visit(visit, r.get());
    return out;
}

Component* Engine::ActiveNow(const Walked& w, uint64_t walked) const {
    // Unchanged since the walk: nothing was destroyed, turned off or moved, so only the
    // component's own flags can say no (a created hook held back by a build scope runs
    // without changing the tree).
    if (_rememberWalks && _treeVersion == walked) {
        Component* c = w.component;
        return c->_enabled && c->_created ? c : nullptr;
    }
    Component* c = w.ref.Get();
    return c && c->IsActiveAndEnabled() ? c : nullptr;
}

void Engine::ListByKind(Component* c) {
    if (As<Canvas>(c))
        _byKind[kCanvas].emplace_back(c);
    else if (As<Slider>(c))
        _byKind[kSlider].emplace_back(c);
    else if (As<HorizontalLayoutGroup>(c))
        _byKind[kLayoutGroup].emplace_back(c);
    else if (As<PictureRenderer>(c))
        _byKind[kPicture].emplace_back(c);
}

std::vector<Component*> Engine::ActiveOfKind(Kind kind) const {
    // Each placed by the path from its root: the root's place among all roots, each
    // ancestor's place among its siblings, then the component's place on its object.
    std::vector<std::pair<std::vector<int>, Component*>> placed;
    std::vector<const Object*> roots;
    for (auto& r : _activeScene.roots) roots.push_back(r.get());
    for (auto& r : _keptRoots) roots.push_back(r.get());
    std::erase_if(_byKind[kind], [](const Ref<Component>& r) { return !r; });
    for (const Ref<Component>& ref : _byKind[kind]) {
        Component* c = ref.Get();
        const Object& o = c->object();
        if (c->_destroyed || !o.ActiveInHierarchy()) continue;
        std::vector<int> path;
        for (size_t i = 0; i < o._components.size(); ++i)
            if (o._components[i].get() == c) path.push_back(static_cast<int>(i));
        const Object* top = &o;
        for (; top->_parent; top = top->_parent) path.push_back(top->SiblingIndex());
        path.push_back(static_cast<int>(std::find(roots.begin(), roots.end(), top) - roots.begin()));
        std::reverse(path.begin(), path.end());
        placed.emplace_back(std::move(path), c);
    }
    // Depth first: an object's components before its children's, a shorter path being a
    // prefix of the longer; the component's own place comes last, so it is compared only
    // against components of the same object.
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        const auto& p = a.first;
        const auto& q = b.first;
        const size_t common = std::min(p.size(), q.size()) - 1;  // the ancestry both share a length of
        for (size_t i = 0; i < common; ++i)
            if (p[i] != q[i]) return p[i] < q[i];
        if (p.size() != q.size()) return p.size() < q.size();
        return p.back() < q.back();
    });
    std::vector<Component*> out;
    out.reserve(placed.size());
    for (auto& [path, c] : placed) out.push_back(c);
    return out;
}

const Engine::Walks& Engine::CurrentWalks() const {
    if (_walks.version == _treeVersion && _rememberWalks) return _walks;
    _walks.components = WalkComponents();
    _walks.layouts.clear();
    _walks.pictures.clear();
    if (_rememberWalks) {
        _walks.canvases = ListTopCanvases();
        // Per root, its sliders and then its groups: the sliders' and groups' lists are each
        // in hierarchy order, whose first step is the root.
        auto sliders = ActiveOfKind(kSlider), groups = ActiveOfKind(kLayoutGroup);
        auto rootOf = [](const Component* c) {
            const Object* o = &c->object();
            while (o->Parent()) o = o->Parent();
            return o;
        };
        size_t s = 0, g = 0;
        for (Object* r : Roots()) {
            for (; s < sliders.size() && rootOf(sliders[s]) == r; ++s) _walks.layouts.emplace_back(sliders[s]);
            for (; g < groups.size() && rootOf(groups[g]) == r; ++g) _walks.layouts.emplace_back(groups[g]);
        }
        for (Component* p : ActiveOfKind(kPicture)) _walks.pictures.push_back(As<PictureRenderer>(p));
    } else {
        _walks.canvases = WalkTopCanvases();
        for (Object* r : Roots()) {
            for (auto* s : r->FindAllInDescendants<Slider>()) _walks.layouts.emplace_back(s);
            for (auto* g : r->FindAllInDescendants<HorizontalLayoutGroup>()) _walks.layouts.emplace_back(g);
            for (auto* p : r->FindAllInDescendants<PictureRenderer>()) _walks.pictures.push_back(p);
        }
    }
    _walks.version = _treeVersion;
    return _walks;
}

// Shared, not copied: hooks run over it may change the tree, and the remembered walk is
// then replaced, not changed.
std::shared_ptr<const Engine::WalkedList> Engine::SnapshotComponents() const { return CurrentWalks().components; }

void Engine::Frame(float frameSeconds, float realSeconds) {
    // 1 clocks
    _clock.unscaledDeltaTime = frameSeconds;
    _clock.deltaTime = frameSeconds * _clock.timeScale;
    _clock.time += _clock.deltaTime;
    _clock.realTime += realSeconds;
    ++_clock.frameCount;
    // 2 input; canvases were fitted at the end of the last frame, so only a changed screen
    // needs them fitted again before the raycasts
    if (_screen != _fittedScreen || _safeInsets != _fittedInsets) UpdateCanvases();
    _phase = FramePhase::Input;
    ProcessInput();
    if (_hooks.afterInput) _hooks.afterInput();
    // 3 start hooks, 4 updates
    _phase = FramePhase::Updates;
    StartAndUpdate();
    _updating = nullptr;
    if (_hooks.afterUpdates) _hooks.afterUpdates();
    // 5 sequences and scheduled calls
    _phase = FramePhase::Sequences;
    _scheduler.Step(_clock);
    _phase = FramePhase::Between;
    // 6 scene load, 7 freeing
    PerformPendingLoad();
    FreeGraveyard();
    // 8 layout
    RefreshLayout();
}

void Engine::StartAndUpdate() {
    const auto all = SnapshotComponents();
    const uint64_t walked = _treeVersion;
    if (_rememberWalks && _walks.settledVersion == walked)
        UpdateSettled(*all, walked);
    else
        StartAndUpdateAll(*all, walked);
}

// Every active component not started yet starts, then every started one updates, in
// hierarchy order; what a hook changes is seen by the components after it.
void Engine::StartAndUpdateAll(const WalkedList& all, uint64_t walked) {
    for (const Walked& w : all) {
        Component* c = ActiveNow(w, walked);
        if (c && !c->_started) {
            c->_started = true;
            _updating = c;
            c->OnStart();
        }
    }
    _sceneAwaitingStart = false;
    std::vector<uint32_t> updated;
    for (size_t i = 0; i < all.size(); ++i) {
        Component* c = ActiveNow(all[i], walked);
        if (!c || !c->_started) continue;
        _updating = c;
        c->OnUpdate();
        if (_treeVersion == walked && !c->_updatesNothing) updated.push_back(static_cast<uint32_t>(i));
    }
    if (!_rememberWalks || _treeVersion != walked) return;
    _walks.settled = std::move(updated);
    _walks.settledVersion = walked;
}

// The tree as the last frame left it: nothing to start, and only the updates that do
// something. Once a hook changes the tree, the rest of the walk is gone through as usual.
void Engine::UpdateSettled(const WalkedList& all, uint64_t walked) {
    _sceneAwaitingStart = false;
    const std::vector<uint32_t>& settled = _walks.settled;
    size_t rest = 0;
    for (size_t k = 0; k < settled.size() && _treeVersion == walked; ++k) {
        Component* c = all[settled[k]].component;
        _updating = c;
        c->OnUpdate();
        rest = settled[k] + 1;
    }
    if (_treeVersion != walked) UpdateRest(all, rest, walked);
}

void Engine::UpdateRest(const WalkedList& all, size_t from, uint64_t walked) {
    for (size_t i = from; i < all.size(); ++i) {
        Component* c = ActiveNow(all[i], walked);
        if (!c || !c->_started) continue;
        _updating = c;
        c->OnUpdate();
    }
}

void Engine::RefreshLayout() {
    UpdateCanvases();
    ArrangeLayouts();
}

// ---- UI ----

std::vector<Canvas*> Engine::WalkTopCanvases() const {
    std::vector<Canvas*> out;
    for (Object* r : Roots()) {
        for (Canvas* c : r->FindAllInDescendants<Canvas>()) {
            if (!c->enabled()) continue;
            // Canvases inside another canvas are drawn as part of it.
            if (c->object().Parent() && c->object().Parent()->FindInAncestors<Canvas>()) continue;
            out.push_back(c);
        }
    }
    return out;
}

std::vector<Canvas*> Engine::ListTopCanvases() const {
    std::vector<Canvas*> out;
    for (Component* c : ActiveOfKind(kCanvas)) {
        auto* canvas = As<Canvas>(c);
        if (!canvas->enabled()) continue;
        if (canvas->object().Parent() && canvas->object().Parent()->FindInAncestors<Canvas>()) continue;
        out.push_back(canvas);
    }
    return out;
}

std::vector<Canvas*> Engine::ActiveCanvases() const {
    // Sorted each time: a sort order is a plain field, set without telling anyone.
    std::vector<Canvas*> out = CurrentWalks().canvases;
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

void Engine::UpdateCanvases() {
    for (Canvas* c : ActiveCanvases()) c->FitToScreen(_screen, _safeInsets);
    _fittedScreen = _screen;
    _fittedInsets = _safeInsets;
}

void Engine::ArrangeLayouts() {
    // A copy, as arranging might change the tree.
    std::vector<Ref<Component>> layouts = CurrentWalks().layouts;
    // Groups only move their children and read nothing but sizes, which no move changes:
    // a run of them shares one check of each placement. A slider may resize, so it ends
    // the run.
    std::optional<RectTransform::StillScope> groupsRun;
    for (auto& ref : layouts) {
        Component* c = ref.Get();
        if (!c) continue;
        if (auto* s = As<Slider>(c)) {
            groupsRun.reset();
            s->Apply();
        } else if (auto* g = As<HorizontalLayoutGroup>(c); g && g->enabled()) {
            if (!groupsRun) groupsRun.emplace();
            g->Arrange();
        }
    }
}

namespace {
// Whether a group keeps pointer events from its subtree: it lets them through, is not
// interactable, or is not while the game clock stands still.
bool BlocksRaycasts(const Object* o, bool clockStopped) {
    auto* g = o->GetComponent<CanvasGroup>();
    return g && g->enabled() &&
           (!g->blocksRaycasts || !g->interactable || (clockStopped && !g->interactableWhileClockStopped));
}
// The last hit in hierarchy order is the topmost; subtrees under a group that lets events
// through are skipped.
void CollectHits(Object* o, Vec2 p, bool clockStopped, Object*& top) {
    if (!o->ActiveSelf() || o->IsDestroyed() || BlocksRaycasts(o, clockStopped)) return;
    for (size_t i = 0; i < o->ComponentCount(); ++i) {
        auto* g = As<Graphic>(o->ComponentAt(i));
        if (g && g->raycastTarget && g->IsActiveAndEnabled() && o->rect().ContainsWorldPoint(p)) top = o;
    }
    for (size_t i = 0; i < o->ChildCount(); ++i) CollectHits(o->Child(i), p, clockStopped, top);
}
template <class R>
Component* NearestReceiver(Object* o) {
    for (; o; o = o->Parent())
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            if (As<R>(c) && c->IsActiveAndEnabled()) return c;
        }
    return nullptr;
}
// The nearest button a pointer may press; those only the keyboard presses are passed by.
Component* NearestClickTarget(Object* o) {
    for (; o; o = o->Parent())
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            auto* b = As<Button>(o->ComponentAt(i));
            if (b && b->takesPointer && b->IsActiveAndEnabled()) return b;
        }
    return nullptr;
}
}  // namespace

Object* Engine::Raycast(Vec2 p) const {
    RectTransform::StillScope still;  // looking moves nothing
    auto canvases = ActiveCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Object* top = nullptr;
        CollectHits(&(*it)->object(), p, _clock.timeScale == 0, top);
        if (top) return top;
    }
    return nullptr;
}

bool Engine::TakesPointerEvents(const Object& o) const {
    const bool clockStopped = _clock.timeScale == 0;
    for (const Object* a = &o; a; a = a->Parent())
        if (a->IsDestroyed() || BlocksRaycasts(a, clockStopped)) return false;
    return true;
}

// A gesture begun on something that no longer takes pointer events (the game clock stopped
// under it, or it was hidden, say) goes no further: a drag under way is called off, a press
// clicks nothing.
void Engine::LetGoOfTargetsOutOfReach() {
    auto outOfReach = [this](const Ref<Component>& target) {
        return target && (!target->object().ActiveInHierarchy() || !TakesPointerEvents(target->object()));
    };
    if (outOfReach(_dragTarget)) {
        Component* d = _dragTarget.Get();
        _dragTarget = nullptr;
        if (_dragging) dynamic_cast<DragReceiver*>(d)->OnDragCancelled();
        _dragging = false;
    }
    if (outOfReach(_clickTarget)) {
        dynamic_cast<Button*>(_clickTarget.Get())->pressed = false;
        _clickTarget = nullptr;
    }
    if (outOfReach(_pressTarget)) _pressTarget = nullptr;
    if (outOfReach(_tapTarget)) _tapTarget = nullptr;
    if (outOfReach(_upTarget)) _upTarget = nullptr;
}

bool Engine::IsWithinReach(const Object& o) const {
    if (!o.ActiveInHierarchy() || o.IsDestroyed() || !TakesPointerEvents(o)) return false;
    Object* hit = Raycast(o.rect().WorldPosition().xy());
    return hit && hit->IsDescendantOf(&o);
}

std::vector<Button*> Engine::ButtonsWithinReach() const {
    std::vector<Button*> out;
    for (Canvas* canvas : ActiveCanvases())
        for (Button* b : canvas->object().FindAllInDescendants<Button>())
            if (b->interactable && b->IsActiveAndEnabled() && b->onClick && IsWithinReach(b->object()))
                out.push_back(b);
    return out;
}

void Engine::ProcessInput() {
    _input._releasedThisFrame = false;
    _input._pressedThisFrame = false;
    const bool anyInput = !_input._queue.empty() || !_input._keyQueue.empty() || _input._held;
    _input._quietSeconds = anyInput ? 0.0f : _input._quietSeconds + _clock.unscaledDeltaTime;
    LetGoOfTargetsOutOfReach();
    ProcessPointerEvents();
    ProcessKeysAndFocus();
}

void Engine::ProcessKeysAndFocus() {
    _input._lostFocusThisFrame = false;
    for (bool focused : _input._focusQueue) {
        if (_input._focused && !focused) _input._lostFocusThisFrame = true;
        _input._focused = focused;
    }
    _input._focusQueue.clear();
    _input._keys = std::move(_input._keyQueue);
    _input._keyQueue.clear();
    _input._typed = std::move(_input._typedQueue);
    _input._typedQueue.clear();
    if (_input._pressedThisFrame) _keyboardFocus.HideRing();
    _keyboardFocus.HandleKeys(*this, _input._keys);
}

void Engine::ProcessPointerEvents() {
    auto queue = std::move(_input._queue);
    _input._queue.clear();
    for (auto& ev : queue) {
        switch (ev.kind) {
            case Input::Raw::Press:
                // A press while the pointer is still down (a second finger, a lost release)
                // ends the gesture in hand first, so no drag outlives the press that follows.
                if (_input._held) InterruptGesture();
                PressPointer(ev.pos);
                break;
            case Input::Raw::Move: MovePointer(ev.pos); break;
            case Input::Raw::Release: ReleasePointer(ev.pos); break;
            case Input::Raw::CancelTap:
                if (_input._held) CallOffTap();
                break;
        }
    }
}

// The pointer is let go of where it was last seen; a drag is settled first, and a button
// held meanwhile is not clicked by a release that never came.
void Engine::InterruptGesture() {
    if (_dragging)
        if (Component* d = _dragTarget.Get()) {
            PointerEvent pe;
            pe.position = _input._position;
            pe.pressPosition = _pressPos;
            pe.target = &d->object();
            dynamic_cast<DragReceiver*>(d)->OnDragInterrupted(pe);
        }
    CallOffTap();
    ReleasePointer(_input._position);
}

// The gesture in hand will click and tap nothing at its release.
void Engine::CallOffTap() {
    if (auto* b = dynamic_cast<Button*>(_clickTarget.Get())) b->pressed = false;
    _clickTarget = nullptr;
    _tapTarget = nullptr;
}

void Engine::PressPointer(Vec2 pos) {
    _input._position = pos;
    PointerEvent pe;
    pe.position = pos;
    pe.pressPosition = pos;
    _input._held = true;
    _input._pressedThisFrame = true;
    _pressPos = pos;
    _dragging = false;
    Object* hit = Raycast(pos);
    _pressTarget = NearestReceiver<PointerDownReceiver>(hit);
    _dragTarget = NearestReceiver<DragReceiver>(hit);
    _clickTarget = NearestClickTarget(hit);
    _upTarget = NearestReceiver<PointerUpReceiver>(hit);
    _tapTarget = NearestReceiver<TapReceiver>(hit);
    if (auto* b = dynamic_cast<Button*>(_clickTarget.Get())) b->pressed = true;
    if (auto* c = _pressTarget.Get()) {
        pe.target = &c->object();
        dynamic_cast<PointerDownReceiver*>(c)->OnPointerDown(pe);
    }
}

void Engine::MovePointer(Vec2 pos) {
    _input._position = pos;
    if (!_input._held) return;
    Component* d = _dragTarget.Get();
    if (!d) return;
    PointerEvent pe;
    pe.position = pos;
    pe.pressPosition = _pressPos;
    if (!_dragging && (pos - _pressPos).Length() >= Input::kDragThreshold) {
        _dragging = true;
        _lastDragPos = _pressPos;
        pe.target = &d->object();
        if (auto* b = dynamic_cast<Button*>(_clickTarget.Get())) b->pressed = false;
        dynamic_cast<DragReceiver*>(d)->OnDragStarted(pe);
    }
    if (_dragging && (d = _dragTarget.Get())) {
        pe.delta = pos - _lastDragPos;
        _lastDragPos = pos;
        pe.target = &d->object();
        dynamic_cast<DragReceiver*>(d)->OnDragged(pe);
    }
}

void Engine::ReleasePointer(Vec2 pos) {
    _input._position = pos;
    PointerEvent pe;
    pe.position = pos;
    pe.pressPosition = _pressPos;
    _input._held = false;
    _input._releasedThisFrame = true;
    if (_dragging) {
        if (Component* d = _dragTarget.Get()) {
            pe.target = &d->object();
            dynamic_cast<DragReceiver*>(d)->OnDragEnded(pe);
        }
    }
    if (Component* u = _upTarget.Get()) {
        pe.target = &u->object();
        dynamic_cast<PointerUpReceiver*>(u)->OnPointerUp(pe);
    }
    if (auto* b = dynamic_cast<Button*>(_clickTarget.Get())) {
        b->pressed = false;
        Object* hit = Raycast(pos);
        if (!_dragging && hit && hit->IsDescendantOf(&b->object()) && b->IsActiveAndEnabled()) b->Click();
    }
    if (!_dragging) DeliverTap(pe);
    _dragging = false;
    _pressTarget = nullptr;
    _dragTarget = nullptr;
    _clickTarget = nullptr;
    _upTarget = nullptr;
    _tapTarget = nullptr;
}

// Only where the press began: lifted over something else, the press is slid off and lost.
void Engine::DeliverTap(const PointerEvent& released) {
    Component* t = _tapTarget.Get();
    _tapTarget = nullptr;
    if (!t || !t->IsActiveAndEnabled()) return;
    Object* hit = Raycast(released.position);
    if (!hit || !hit->IsDescendantOf(&t->object())) return;
    PointerEvent pe = released;
    pe.target = &t->object();
    dynamic_cast<TapReceiver*>(t)->OnTapped(pe);
}

}  // namespace engine
