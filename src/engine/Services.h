#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace engine {

// Random numbers: the three draws the game uses.
class RandomSource {
public:
    explicit RandomSource(uint32_t seed = std::random_device{}()) : _gen(seed) {}
    virtual ~RandomSource() = default;
    void Seed(uint32_t seed) { _gen.seed(seed); }
    // An integer in [a, b); a when a >= b.
    virtual int Range(int a, int b);
    // A float in [a, b], both ends included.
    virtual float Range(float a, float b);
    // A unit value in [0, 1].
    virtual float Value();
    // A stream of its own for one user, seeded by one draw from this one, so that what it
    // yields depends on nothing else drawn later.
    std::unique_ptr<RandomSource> NewStream() { return StreamFromSeed(DrawSeed()); }
    // A seed for a stream: one raw draw of the generator.
    virtual uint32_t DrawSeed();
    // The stream a seed gives, the same wherever it is made: what a kept seed plays again.
    // A scripted source answers its streams from its own script instead.
    virtual std::unique_ptr<RandomSource> StreamFromSeed(uint32_t seed);

    // Where the generator stands, to come back to later and draw the same again. A source
    // that answers from elsewhere (a borrowing one) keeps drawing from there.
    using Mark = std::mt19937;
    Mark MarkNow() const { return _gen; }
    void ReturnTo(const Mark& mark) { _gen = mark; }

private:
    std::mt19937 _gen;
};

// Hands every draw to another source; a scripted source gives this as a new stream, so
// that its script still reaches whoever asked for a stream of their own.
class BorrowedRandom : public RandomSource {
public:
    explicit BorrowedRandom(RandomSource& source) : RandomSource(0), _source(source) {}
    int Range(int a, int b) override { return _source.Range(a, b); }
    float Range(float a, float b) override { return _source.Range(a, b); }
    float Value() override { return _source.Value(); }
    uint32_t DrawSeed() override { return _source.DrawSeed(); }
    std::unique_ptr<RandomSource> StreamFromSeed(uint32_t) override {
        return std::make_unique<BorrowedRandom>(_source);
    }

private:
    RandomSource& _source;
};

class ErrorLog {
public:
    virtual ~ErrorLog() = default;
    virtual void Error(const std::string& message) = 0;
    virtual void Warning(const std::string& message) = 0;
    virtual void Info(const std::string& message) = 0;
};

// Text resources by path under the assets folder: "Text/words" reads Text/words.txt.
class TextResources {
public:
    virtual ~TextResources() = default;
    virtual std::optional<std::string> Load(const std::string& path) = 0;
};

// Saved integers: one value per key, durable once Set returns.
class SavedIntegers {
public:
    virtual ~SavedIntegers() = default;
    virtual bool Has(const std::string& key) = 0;
    virtual int64_t Get(const std::string& key, int64_t fallback) = 0;
    virtual void Set(const std::string& key, int64_t value) = 0;
    virtual void Remove(const std::string& key) = 0;
    // Related writes between Begin and Commit land together or not at all.
    virtual void BeginTransaction() = 0;
    virtual void CommitTransaction() = 0;
    virtual void RollbackTransaction() = 0;
    // False while progress is kept only in memory because the disk refuses it; the game
    // tells the player so.
    virtual bool SavesReachDisk() const { return true; }
};

// Commits on Commit(); rolls back if it goes out of scope first.
class SaveTransaction {
public:
    explicit SaveTransaction(SavedIntegers& store) : _store(store) { _store.BeginTransaction(); }
    ~SaveTransaction() {
        if (!_done) _store.RollbackTransaction();
    }
    void Commit() {
        _store.CommitTransaction();
        _done = true;
    }
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

private:
    SavedIntegers& _store;
    bool _done = false;
};

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void PlaySuccess() = 0;
    // Whether this machine can buzz at all: where it cannot, the game offers no switch for it.
    virtual bool Available() const { return true; }
    // The player's switch: while off, callers play nothing.
    void SetEnabled(bool on) { _enabled = on; }
    bool IsEnabled() const { return _enabled; }

private:
    bool _enabled = true;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LevelStarted(const std::string& level) = 0;
    virtual void LevelFinished(bool completed, double score, const std::string& level) = 0;
};

// The system's clipboard, for a text the player pastes elsewhere. A copy may be refused (no
// clipboard, a browser that does not allow it): the caller says so.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool SetText(const std::string& text) = 0;
};

// Says short texts to a player who listens rather than looks (a screen reader's live
// region in the page, the log elsewhere). Each text is whole on its own, written as it is
// heard: "Hand: R", "R placed in row 2, kept".
class Announcer {
public:
    virtual ~Announcer() = default;
    virtual void Say(const std::string& text) = 0;
};

// Plays short clips by name; the front end supplies a real device, tests a silent one.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void Play(const std::string& clip, float pitch, float volume) = 0;
    // The player's volume, 0 (silent) to 1 (full), over every clip.
    virtual void SetMasterVolume(float) {}
};

// For machines with no sound output: plays nothing.
class SilentAudioDevice : public AudioDevice {
public:
    void Play(const std::string&, float, float) override {}
};

}  // namespace engine
