#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Object;

// Simple state animation on the game clock. A state has tracks; each track moves one
// property of the animator's object (or of a child found by name path "a/b") through
// keyframes. Offsets and scale factors are relative to the values when the state began.
// The objects the tracks move are found again whenever the tree changes (or one of them is
// renamed); the states are fixed once the animator plays.
class Animator : public Component {
public:
    enum class Property { CanvasGroupAlpha, GraphicAlpha, OffsetX, OffsetY, ScaleFactor, RotationZ };
    struct Key {
        float time;
        float value;
    };
    struct Track {
        std::string path;  // empty: the animator's own object
        Property property;
        std::vector<Key> keys;
    };
    struct State {
        std::string name;
        float length = 1.0f;
        bool loop = false;
        std::vector<Track> tracks;
    };
    // Entered when a boolean parameter takes a value.
    struct Transition {
        std::string parameter;
        bool value;
        std::string toState;
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;  // played when the animator is created
    bool useRealTime = false;
    // How much faster states play while the player has motion reduced (fades get shorter).
    static constexpr float kReducedMotionSpeedUp = 3.0f;
    // A looping state only invites the player (a pulsing slot, a bobbing title). Left alone
    // this long, it finishes the round under way and holds at its start, so a screen nobody
    // touches comes to rest and is drawn no more; the next input sets it going again.
    static constexpr float kLoopRestSeconds = 4.0f;

    // Plays a state from its start.
    void Play(const std::string& state);
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    const std::string& CurrentState() const { return _current; }
    float StateTime() const { return _time; }
    bool IsPlaying() const;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    struct Base {
        Vec2 anchored;
        Vec3 scale;
    };
    const State* FindState(const std::string& name) const;
    void ApplyAt(const State& state, float t);
    // The state's time after a step, a loop held at the end of its round once left alone.
    float Advanced(const State& state, float step) const;
    void RestoreBases();
    Object* Resolve(const std::string& path) const;

    std::map<std::string, bool> _bools;
    std::string _current;
    float _time = 0;
    std::map<std::string, Base> _bases;  // by track path
    // What each track of the state being applied found, kept while the tree stays as it was.
    struct Found {
        bool looked = false;
        Object* target = nullptr;
        Base* base = nullptr;  // in `_bases`, which keeps its entries until the next state plays
    };
    Found& FoundFor(const State& state, size_t track);
    std::vector<Found> _found;
    const State* _foundFor = nullptr;
    uint64_t _foundAt = 0;
};

}  // namespace engine
