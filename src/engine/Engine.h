#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/KeyboardFocus.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"
#include "engine/Services.h"
#include "engine/Template.h"

namespace engine {

class Button;
class Canvas;
class PictureRenderer;

// The services of a run. Each starts as a quiet stand-in; the program or a test sets its own.
struct ServiceSet {
    std::unique_ptr<RandomSource> random;
    // Draws for looks alone (pitches, shakes, confetti, a choice of praise), so that nothing
    // shown or heard ever moves what the rules draw from `random`.
    std::unique_ptr<RandomSource> looks;
    std::unique_ptr<ErrorLog> log;
    std::unique_ptr<TextResources> text;
    std::unique_ptr<SavedIntegers> saved;
    // The player's settings, where a front end keeps them apart from the progress (the
    // desktop's config folder); when unset they are kept with the progress in `saved`.
    std::unique_ptr<SavedIntegers> settings;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<Announcer> announcer;
};

// A scene: its name, build index and root objects.
class Scene {
public:
    std::string name;
    int buildIndex = -1;
    std::vector<std::unique_ptr<Object>> roots;
};

// The engine: object world, frame loop, clocks, input, scenes and services.
// One is current at a time; game code reaches it through Engine::Current().
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    static Engine& Current();
    static bool HasCurrent();

    // Makes a world current for a stretch of work and the one before current again at its
    // end, so a second world can run a slice of its frames inside a frame of the first.
    class CurrentScope {
    public:
        explicit CurrentScope(Engine& world);
        ~CurrentScope();
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;

    private:
        Engine* _outer;
    };

    // State that would otherwise be process-wide (an instance found by everyone, a flag for
    // the next scene), kept per world: one world running beside another never sees the
    // other's. Made on first use, freed with the world.
    template <class T>
    T& Local() {
        // Each type takes a number of its own once, so a lookup is an index, not a hash:
        // the game asks for its instances many times a frame.
        static const size_t index = NextLocalIndex();
        if (_locals.size() <= index) _locals.resize(index + 1);
        std::shared_ptr<void>& slot = _locals[index];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    Clock& clock() { return _clock; }
    Input& input() { return _input; }
    ServiceSet& services() { return _services; }
    Scheduler& scheduler() { return _scheduler; }

    // Screen size in pixels; the front end keeps it in step with the window.
    void SetScreenSize(float width, float height) { _screen = {width, height}; }
    Vec2 ScreenSize() const { return _screen; }
    // The bands along the screen's edges that a notch, a rounded corner or the system's bars
    // may cover, in pixels; canvases fit their reference area into what is left.
    void SetSafeInsets(Insets insets) { _safeInsets = insets; }
    Insets SafeInsets() const { return _safeInsets; }

    // Scenes are registered in build order; the first is the start-up scene.
    using SceneBuilder = std::function<void()>;
    void RegisterScene(const std::string& name, SceneBuilder build);
    // Builds a scene at once; used to start the first scene before any frame.
    void LoadSceneNow(int buildIndex);
    // Asked for during a frame, a load takes effect at the end of that frame.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    void ReloadActiveScene();
    const std::string& ActiveSceneName() const;
    int ActiveSceneBuildIndex() const;
    int SceneCount() const { return static_cast<int>(_sceneBuilders.size()); }
    int SceneBuildIndex(const std::string& name) const;
    bool IsSceneLoadPending() const { return _pendingLoad >= 0; }
    // A scene built this frame has not run its start hooks yet (they run next frame), so it
    // still shows its unfilled templates: front ends keep the last frame up until it has.
    bool IsActiveSceneStarted() const { return !_sceneAwaitingStart; }
    Scene& ActiveScene() { return _activeScene; }

    // Whether a press at the centre of the object would reach it (nothing covers it and it
    // takes pointer events now).
    bool IsWithinReach(const Object& o) const;
    // Active, interactable buttons of the active canvases that a press would reach.
    std::vector<Button*> ButtonsWithinReach() const;
    KeyboardFocus& keyboardFocus() { return _keyboardFocus; }

    // What the game asks of the window; the front end follows.
    void SetFullscreen(bool on) { _fullscreen = on; }
    bool IsFullscreen() const { return _fullscreen; }
    void RequestQuit() { _quitRequested = true; }
    // The player asked for less motion: animators hold their resting pose instead of
    // moving, scaling or turning, and play their fades faster.
    void SetMotionReduced(bool on) { _motionReduced = on; }
    bool IsMotionReduced() const { return _motionReduced; }
    bool IsQuitRequested() const { return _quitRequested; }

    // Keeps a root object (and everything below it) alive across scene loads.
    void KeepAcrossLoads(Object* root);

    // Object world.
    Object* CreateObject(const std::string& name, Object* parent = nullptr);
    // Copies a live object with its whole subtree and components; references that pointed
    // inside the original point inside the copy.
    Object* Copy(const Object& original, Object* parent);
    void Destroy(Object* object);
    void Destroy(Component* component);
    // Active objects with the tag, in the active scene and among kept objects.
    Object* FindWithTag(const std::string& tag);
    std::vector<Object*> FindAllWithTag(const std::string& tag);
    // Every active root, scene roots first, then kept ones.
    std::vector<Object*> Roots() const;
    // Active canvases in draw order (sort order, then hierarchy order).
    std::vector<Canvas*> ActiveCanvases() const;
    // Active pictures behind the canvases, in hierarchy order (enabled or not).
    const std::vector<PictureRenderer*>& ActivePictureRenderers() const { return CurrentWalks().pictures; }

    // The per-frame walks (components to update, canvases, layout) are remembered until
    // the tree changes: objects or components made, destroyed, moved, reordered, turned on
    // or off. Everything that changes the tree tells the engine here.
    void NoteTreeChanged() { ++_treeVersion; }
    // Changes with every such change: what was found in the tree may be kept while it stays.
    uint64_t TreeVersion() const { return _treeVersion; }
    // Walks the tree every time instead; the reference the remembered walks are timed against.
    void SetRememberWalks(bool remember) { _rememberWalks = remember; }

    // One frame: clocks, input, start hooks, updates, sequences, scene load, freeing,
    // layout. The front end draws after it returns.
    void Frame(float frameSeconds, float realSeconds);

    // Where the frame under way is: a caller that must act again at the same point of a
    // later frame notes this (and, during the updates, whose update is running).
    enum class FramePhase { Between, Input, Updates, Sequences };
    FramePhase Phase() const { return _phase; }
    const Component* Updating() const { return _updating; }
    // Calls at fixed points of every frame, for a script that acts where a player did: right
    // after the input (before any start hook or update) and right after the updates (before
    // the sequences). Empty calls are skipped.
    struct FrameHooks {
        std::function<void()> afterInput;
        std::function<void()> afterUpdates;
    };
    void SetFrameHooks(FrameHooks hooks) { _hooks = std::move(hooks); }
    // Refreshes canvases and layout without advancing time (before a first draw).
    void RefreshLayout();

    // Created hooks of objects built inside a scope run when the outermost scope closes,
    // so templates are whole and wired before any hook sees them.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    // Used by objects and components; not for game code.
    void OnComponentAttached(Component* c);
    void ActivateTree(Object* o, bool becameActive);
    void DetachFromParentList(Object* o, std::unique_ptr<Object>& out);
    void AdoptRoot(std::unique_ptr<Object> o);
    Component* CloneComponentInto(const Component& c, Object* to);
    void RunEnabled(Component* c);
    void RunDisabled(Component* c);

private:
    void RunCreated(Component* c);
    void DestroyTree(Object* o);
    void DestroyComponentHooks(Component* c);
    void ProcessInput();
    void ProcessPointerEvents();
    void ProcessKeysAndFocus();
    bool TakesPointerEvents(const Object& o) const;
    void LetGoOfTargetsOutOfReach();
    void PressPointer(Vec2 pos);
    void MovePointer(Vec2 pos);
    void ReleasePointer(Vec2 pos);
    void CallOffTap();
    void DeliverTap(const PointerEvent& pe);
    void InterruptGesture();
    void RunStartHooks(const std::vector<Ref<Component>>& all);
    void PerformPendingLoad();
    void UpdateCanvases();
    void ArrangeLayouts();
    void FreeGraveyard();
    // A component the walk found: the handle says whether it is still there once the tree
    // changed; while it has not, the pointer is good and its object active in the hierarchy.
    struct Walked {
        Component* component;
        Ref<Component> ref;
    };
    using WalkedList = std::vector<Walked>;
    std::shared_ptr<const WalkedList> SnapshotComponents() const;
    std::shared_ptr<const WalkedList> WalkComponents() const;
    // The walked component if it is active and enabled now, the walk taken at `walked`.
    Component* ActiveNow(const Walked& w, uint64_t walked) const;
    void StartAndUpdate();
    void StartAndUpdateAll(const WalkedList& all, uint64_t walked);
    void UpdateSettled(const WalkedList& all, uint64_t walked);
    void UpdateRest(const WalkedList& all, size_t from, uint64_t walked);
    std::vector<Canvas*> WalkTopCanvases() const;
    std::vector<Canvas*> ListTopCanvases() const;
    // What the walks found at a tree version.
    struct Walks {
        uint64_t version = ~uint64_t(0);
        std::shared_ptr<const WalkedList> components;  // shared: a frame goes on over its own
        std::vector<Canvas*> canvases;  // top-level, enabled, in hierarchy order
        std::vector<Ref<Component>> layouts;  // per root: its sliders, then its groups
        std::vector<PictureRenderer*> pictures;
        // Where in `components` the updates of a frame that left the tree as it found it
        // were, less those that update nothing: while the tree stays so, every active one
        // has started, and these are the updates of the next frame.
        std::vector<uint32_t> settled;
        uint64_t settledVersion = ~uint64_t(0);
    };
    // The components of each kind the frame goes through, listed as they are added (a
    // destroyed one reads empty and leaves the list), so a changed tree is answered from
    // a few of them, not a walk over every object.
    enum Kind { kCanvas, kSlider, kLayoutGroup, kPicture, kKinds };
    void ListByKind(Component* c);
    // Those of a kind that are active in the hierarchy, in hierarchy order.
    std::vector<Component*> ActiveOfKind(Kind kind) const;
    const Walks& CurrentWalks() const;
    Object* Raycast(Vec2 screenPos) const;

    Clock _clock;
    Input _input;
    ServiceSet _services;
    Scheduler _scheduler;
    Vec2 _screen{1080, 1920};
    Vec2 _fittedScreen{0, 0};  // the screen size canvases were last fitted to
    Insets _safeInsets, _fittedInsets;
    uint64_t _treeVersion = 0;
    bool _rememberWalks = true;
    mutable Walks _walks;
    mutable std::vector<Ref<Component>> _byKind[kKinds];

    std::vector<std::pair<std::string, SceneBuilder>> _sceneBuilders;
    Scene _activeScene;
    std::vector<std::unique_ptr<Object>> _keptRoots;
    int _pendingLoad = -1;
    bool _sceneAwaitingStart = false;

    std::vector<std::unique_ptr<Object>> _graveyardObjects;
    std::vector<std::unique_ptr<Component>> _graveyardComponents;
    int _buildDepth = 0;
    std::vector<Ref<Component>> _pendingCreated;

    // Pointer state between events.
    Ref<Component> _pressTarget, _dragTarget, _clickTarget, _upTarget, _tapTarget;
    Vec2 _pressPos, _lastDragPos;
    bool _dragging = false;
    KeyboardFocus _keyboardFocus;
    bool _fullscreen = false;
    bool _quitRequested = false;
    bool _motionReduced = false;
    FramePhase _phase = FramePhase::Between;
    const Component* _updating = nullptr;
    FrameHooks _hooks;
    Engine* _previous = nullptr;
    static size_t NextLocalIndex();
    std::vector<std::shared_ptr<void>> _locals;
};

// Shorthands for game code.
inline Engine& World() { return Engine::Current(); }
// The current world's own T (see Engine::Local); give each use a type of its own. Outside
// any world there is one T for the process.
template <class T>
T& WorldLocal() {
    if (!Engine::HasCurrent()) {
        static T outside;
        return outside;
    }
    return Engine::Current().Local<T>();
}
inline Clock& Time() { return Engine::Current().clock(); }
inline RandomSource& Random() { return *Engine::Current().services().random; }
inline RandomSource& LooksRandom() { return *Engine::Current().services().looks; }
inline ErrorLog& Log() { return *Engine::Current().services().log; }
inline SavedIntegers& Saved() { return *Engine::Current().services().saved; }
inline SavedIntegers& SavedSettings() {
    auto& s = Engine::Current().services();
    return s.settings ? *s.settings : *s.saved;
}
inline void Destroy(Object* o) { Engine::Current().Destroy(o); }
inline void Destroy(Component* c) { Engine::Current().Destroy(c); }

template <class T>
T* Template::InstantiateAs(Object* parent) const {
    Object* o = Instantiate(parent);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace engine
