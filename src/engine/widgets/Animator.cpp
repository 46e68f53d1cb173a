/*
 * Plays keyframed states on the object tree below the component's object. Play picks a state by
 * name and records the resting position and scale of its targets; OnUpdate then advances one
 * shared time, and ApplyAt samples each track at that time and writes the value to its target.
 * SetBool can switch states through the transition list. Offsets and scales are applied relative
 * to the recorded bases, so these must be put back before another state records its own.
 */
#include "engine/widgets/Animator.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"

namespace engine {

namespace {
// Keys must be in ascending time. Outside their range the nearest end value holds; with keys (0,
// 0) and (2, 10), t = 0.5 gives 2.5. No keys give 0, which as a scale factor or alpha hides the
// target.
float Sample(const std::vector<Animator::Key>& keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            float span = b.time - a.time;
            return span <= 0 ? b.value : Lerp(a.value, b.value, (t - a.time) / span);
        }
    }
    return keys.back().value;
}
}  // namespace

// The pointer leads into states, so it holds only until that list changes.
const Animator::State* Animator::FindState(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

namespace {
// The first child of that name, as Object::FindChild, without making a string of it.
Object* ChildNamed(const Object& o, std::string_view name) {
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (o.Child(i)->name == name) return o.Child(i);
    return nullptr;
}
}  // namespace

// An empty path means the animator's own object; a missing part ends the walk with null.
Object* Animator::Resolve(const std::string& path) const {
    Object* o = &object();
    const std::string_view rest(path);
    size_t start = 0;
    while (o && start < rest.size()) {
        size_t slash = rest.find('/', start);
        o = ChildNamed(*o, rest.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return o;
}

void Animator::OnCreated() {
    if (!defaultState.empty()) Play(defaultState);
}

// Needs _current and _bases as Play left them. Only position and scale come back; alpha and
// rotation keep their last written values.
void Animator::RestoreBases() {
    const State* s = FindState(_current);
    if (!s) return;
    for (auto& track : s->tracks) {
        Object* target = Resolve(track.path);
        auto it = _bases.find(track.path);
        if (!target || it == _bases.end()) continue;
        target->rect().anchoredPosition = it->second.anchored;
        target->rect().localScale = it->second.scale;
    }
}

void Animator::Play(const std::string& state) {
    const State* s = FindState(state);
    if (!s) {
        Engine::Current().services().log->Warning("no animation state '" + state + "' on '" + object().name + "'");
        return;
    }
    // Restoring comes first, or the new bases would include the old state's offset and replaying
    // would make targets drift.
    RestoreBases();
    _bases.clear();
    // Found entries hold pointers into _bases, so the two are emptied together.
    _found.clear();
    for (auto& track : s->tracks)
        if (Object* target = Resolve(track.path))
            _bases[track.path] = {target->rect().anchoredPosition, target->rect().localScale};
    _current = state;
    _time = 0;
    ApplyAt(*s, 0);
}

void Animator::SetBool(const std::string& parameter, bool value) {
    auto it = _bools.find(parameter);
    // A parameter never set before counts as changed, so a first false can also start a
    // transition.
    bool changed = it == _bools.end() || it->second != value;
    _bools[parameter] = value;
    if (!changed) return;
    for (auto& t : transitions)
        if (t.parameter == parameter && t.value == value && t.toState != _current) {
            Play(t.toState);
            break;
        }
}

bool Animator::GetBool(const std::string& parameter) const {
    auto it = _bools.find(parameter);
    return it != _bools.end() && it->second;
}

bool Animator::IsPlaying() const {
    const State* s = FindState(_current);
    return s && (s->loop || _time < s->length);
}

// Without recent input a loop finishes its round and stops there, until input lets it run on.
float Animator::Advanced(const State& s, float step) const {
    if (!s.loop || s.length <= 0 || World().input().SecondsWithoutInput() < kLoopRestSeconds) return _time + step;
    // With length 2 and _time 2.5 the round ends at 4; at 4 the ceiling gives 4 again, so time
    // stands still.
    const float roundEnd = std::ceil(_time / s.length) * s.length;
    return std::max(_time, std::min(_time + step, roundEnd));
}

void Animator::OnUpdate() {
    const State* s = FindState(_current);
    if (!s) return;
    const float speed = World().IsMotionReduced() ? kReducedMotionSpeedUp : 1.0f;
    _time = Advanced(*s, (useRealTime ? Time().unscaledDeltaTime : Time().deltaTime) * speed);
    float t = _time;
    // Only the sampling time wraps; _time keeps growing, as Advanced works out the current round
    // from it.
    if (s->loop && s->length > 0) t = std::fmod(_time, s->length);
    ApplyAt(*s, t);
}

namespace {
std::string_view LastPart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
}
}  // namespace

// Caches path lookups per track, dropping them all when the state, its track count or the tree
// version changes. A failed lookup is remembered too.
Animator::Found& Animator::FoundFor(const State& state, size_t track) {
    const uint64_t tree = World().TreeVersion();
    if (_foundFor != &state || _found.size() != state.tracks.size() || _foundAt != tree) {
        _found.assign(state.tracks.size(), Found{});
        _foundFor = &state;
        _foundAt = tree;
    }
    Found& f = _found[track];
    const std::string& path = state.tracks[track].path;
    // Catches a renamed target by comparing its name with the path's last part.
    if (f.looked && f.target && !path.empty() && f.target->name != LastPart(path)) f.looked = false;
    if (!f.looked) {
        f.target = Resolve(path);
        f.looked = true;
    }
    return f;
}

void Animator::ApplyAt(const State& s, float t) {
    for (size_t i = 0; i < s.tracks.size(); ++i) {
        const Track& track = s.tracks[i];
        Found& found = FoundFor(s, i);
        Object* target = found.target;
        if (!target) continue;
        // With motion reduced a moving track rests at its last key; fades still play.
        const bool moves = track.property != Property::CanvasGroupAlpha && track.property != Property::GraphicAlpha;
        float v = moves && World().IsMotionReduced() && !track.keys.empty() ? track.keys.back().value
                                                                             : Sample(track.keys, t);
        if (!found.base) found.base = &_bases[track.path];
        const Base base = *found.base;
        switch (track.property) {
            case Property::CanvasGroupAlpha:
                if (auto* g = target->GetComponent<CanvasGroup>()) g->alpha = v;
                break;
            case Property::GraphicAlpha:
                for (size_t i = 0; i < target->ComponentCount(); ++i)
                    if (auto* g = As<Graphic>(target->ComponentAt(i)); g && !g->IsDestroyed()) g->color.a = v;
                break;
            // Adding to the base rather than the current position keeps frames from accumulating.
            case Property::OffsetX: target->rect().anchoredPosition.x = base.anchored.x + v; break;
            case Property::OffsetY: target->rect().anchoredPosition.y = base.anchored.y + v; break;
            case Property::ScaleFactor: target->rect().localScale = base.scale * v; break;
            case Property::RotationZ: target->rect().localEulerAngles.z = v; break;
        }
    }
}

}  // namespace engine
