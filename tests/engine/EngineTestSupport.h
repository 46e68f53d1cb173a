#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"

namespace enginetest {

// Writes every hook it receives into a shared journal, prefixed with its label.
class Journal : public engine::Component {
public:
    explicit Journal(std::vector<std::string>* out = nullptr, std::string label = "") : _out(out), _label(std::move(label)) {}
    void Note(const std::string& what) {
        if (_out) _out->push_back(_label + ":" + what);
    }

protected:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    std::vector<std::string>* _out;
    std::string _label;
};

// Declared before the engine in a fixture, so hooks that run while the engine tears down
// still have somewhere to write.
struct JournalLines {
    std::vector<std::string> log;
};

struct EngineFixture {
    engine::Engine world;
    engine::HeadlessRunner runner{world};
    EngineFixture() { world.SetScreenSize(1080, 1920); }
};

}  // namespace enginetest
