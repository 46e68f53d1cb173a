#include "record/LevelResume.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "daily/DailyDate.h"
#include "daily/DailyPlay.h"
#include "daily/DailyRecords.h"
#include "data/GameData.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "flow/LevelPractice.h"
#include "record/GameVersion.h"
#include "record/LevelRecorder.h"
#include "record/LevelReplay.h"
#include "record/RecordStore.h"
#include "record/SavedOverlay.h"
#include "tutorials/Tutorial_Basics.h"
#include "tutorials/Tutorial_EarlyCollect.h"
#include "tutorials/Tutorial_Joker.h"
#include "tutorials/Tutorial_Target.h"
#include "tutorials/Tutorial_UnknownWord.h"

namespace {

class NoAnalytics : public engine::Analytics {
public:
    void LevelStarted(const std::string&) override {}
    void LevelFinished(bool, double, const std::string&) override {}
};

class NoHaptics : public engine::Haptics {
public:
    void PlaySuccess() override {}
};

class NoAnnouncer : public engine::Announcer {
public:
    void Say(const std::string&) override {}
};

bool IsHint(engine::Object& root) {
    return root.FindInDescendants<Tutorial_Basics>(true) || root.FindInDescendants<Tutorial_EarlyCollect>(true) ||
           root.FindInDescendants<Tutorial_Joker>(true) || root.FindInDescendants<Tutorial_Target>(true) ||
           root.FindInDescendants<Tutorial_UnknownWord>(true);
}

// While the level is played again nothing is heard, felt or counted, and no hint watches:
// all of that happened when the level was played. The saved progress is laid under an
// overlay. Everything is put back as it was when this goes.
class QuietReplay {
public:
    explicit QuietReplay(engine::Engine& world) : _world(world) {
        auto& s = world.services();
        _audio = std::exchange(s.audio, std::make_unique<engine::SilentAudioDevice>());
        _haptics = std::exchange(s.haptics, std::make_unique<NoHaptics>());
        _analytics = std::exchange(s.analytics, std::make_unique<NoAnalytics>());
        _announcer = std::exchange(s.announcer, std::make_unique<NoAnnouncer>());
        _saved = std::move(s.saved);
        auto overlay = std::make_unique<SavedOverlay>(*_saved);
        _overlay = overlay.get();
        s.saved = std::move(overlay);
        // The replay sets the motion setting as the record says; that lands with the rest.
        if (s.settings) {
            _settings = std::move(s.settings);
            auto settingsOverlay = std::make_unique<SavedOverlay>(*_settings);
            _settingsOverlay = settingsOverlay.get();
            s.settings = std::move(settingsOverlay);
        }
        for (engine::Object* root : world.Roots())
            if (root->ActiveSelf() && IsHint(*root)) {
                root->SetActive(false);
                _hints.push_back(root);
            }
    }
    ~QuietReplay() {
        auto& s = _world.services();
        s.audio = std::move(_audio);
        s.haptics = std::move(_haptics);
        s.analytics = std::move(_analytics);
        s.announcer = std::move(_announcer);
        s.saved = std::move(_saved);
        if (_settings) s.settings = std::move(_settings);
        for (engine::Object* hint : _hints) hint->SetActive(true);
    }
    QuietReplay(const QuietReplay&) = delete;
    QuietReplay& operator=(const QuietReplay&) = delete;

    // The replay's writes, to the progress and the settings.
    void WriteThrough() {
        _overlay->WriteThrough();
        if (_settingsOverlay) _settingsOverlay->WriteThrough();
    }

private:
    engine::Engine& _world;
    std::unique_ptr<engine::AudioDevice> _audio;
    std::unique_ptr<engine::Haptics> _haptics;
    std::unique_ptr<engine::Analytics> _analytics;
    std::unique_ptr<engine::Announcer> _announcer;
    std::unique_ptr<engine::SavedIntegers> _saved;
    SavedOverlay* _overlay = nullptr;
    std::unique_ptr<engine::SavedIntegers> _settings;
    SavedOverlay* _settingsOverlay = nullptr;
    std::vector<engine::Object*> _hints;
};

// Why the record cannot be resumed, or nothing when it can.
std::optional<std::string> Unresumable(const LevelRecord& record) {
    if (record.gameVersion != GameVersion::Current())
        return "it was made by version " + record.gameVersion + " of the game, this is " + GameVersion::Current();
    return LevelReplay::MismatchWithData(record);
}

// A campaign level's picture is the next one along at each build: played again, it must show
// the one it showed. A daily or a practice replay never moves the turn of pictures.
void ShowTheSamePicture() {
    GameData::SetLastBackgroundColorIndexUsed(GameData::LastBackgroundColorIndexUsed() - 1);
}

// A practice replay that cannot come back starts again as the same practice, uncounted,
// never as the campaign's level.
void DealPracticeAgain(const LevelRecord& record) {
    if (!record.practice) return;
    if (record.daily.empty()) return LevelPractice::PlayNext(record.level);
    const std::optional<int32_t> day = DailyDate::Parse(record.daily);
    std::optional<DailyPlaying> playing = day ? DailyPlay::Prepare(*day, *day) : std::nullopt;
    if (!playing) return;
    playing->counted = false;
    DailyPlay::PlayNext(*playing);
}

LevelResume::Result Afresh(engine::Engine& world, int levelScene, const std::string& why) {
    world.services().log->Warning("the unfinished level is not resumed: " + why + "; it starts afresh");
    world.LoadSceneNow(levelScene);
    return {LevelResume::Outcome::StartedAfresh, LevelResume::kAfreshNotice};
}

}  // namespace

LevelResume::Result LevelResume::ResumeUnfinished(engine::Engine& world, int levelScene) {
    RecordStore store(*world.services().saved);
    const std::optional<RecordStore::Glance> glance = store.GlanceAtNewest();
    if (!glance || glance->outcome != LevelRecord::Outcome::Playing) return {};
    const RecordStore::Loaded loaded = store.Newest();
    if (!loaded.record) return Afresh(world, levelScene, "its record is damaged (" + loaded.fault + ")");
    const LevelRecord& record = *loaded.record;
    const bool campaign = record.daily.empty() && !record.practice;
    if (record.practice) {
        // A practice replay comes back as it stood, whatever the campaign holds: it moves none of it.
    } else if (!record.daily.empty()) {
        // Not the attempt of a day whose result stands.
        if (DailyRecords(*world.services().saved).AttemptInProgress() != DailyDate::Parse(record.daily)) return {};
    } else if (record.level != GameData::NextLevelNumber()) {
        // A win saved in the moment before its record was marked won: the level is done.
        return {};
    }
    if (auto why = Unresumable(record)) {
        DealPracticeAgain(record);
        return Afresh(world, levelScene, *why);
    }
    std::string fault;
    {
        QuietReplay quiet(world);
        if (campaign) ShowTheSamePicture();
        fault = LevelReplay::Play(world, record, levelScene).fault;
        if (fault.empty()) quiet.WriteThrough();
    }
    // The overlay is gone with whatever the half-played level wrote into it.
    if (!fault.empty()) {
        DealPracticeAgain(record);
        return Afresh(world, levelScene, "it does not play as it was recorded (" + fault + ")");
    }
    if (LevelRecorder* recorder = LevelRecorder::Instance().Get()) recorder->GoOnRecording();
    world.services().log->Info("the unfinished level " + std::to_string(record.level) + " is resumed");
    return {Outcome::Resumed, {}};
}
