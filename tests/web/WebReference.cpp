// The desktop's answer for the browser test: plays the real game headless with a seed and a
// phone's screen, the way the browser test will play the web build, and writes where each
// touch goes and what the desktop draws after it.
//   web_reference --assets DIR --out DIR [--seed N] [--width PX --height PX --scale DPR]
//                 [--insets L,R,T,B] [--last-step NAME]
// --insets are the safe-area insets in CSS pixels, as the page reads them from the browser;
// --last-step ends the plan after the step of that name (a shorter plan for another screen).
// It writes DIR/plan.json and, for every step, the settled picture (NN-name.png) and the
// pixels that still move while the scene rests (NN-name-moving.png, white where they do).
// Points and boxes in the plan are in CSS pixels of the page: y down, screen pixels divided
// by the device pixel ratio. Exits non-zero when the planned play does not do what each
// step says (the card is not placed, level 1 is not won, the reload loses the progress).
#include <SDL.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cards/CardTravel.h"
#include "content/GameSetup.h"
#include "data/GameData.h"
#include "flow/GameManager.h"
#include "monkey/CarefulChoice.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "support/FileTextResources.h"
#include "engine/HeadlessRunner.h"
#include "support/StderrLog.h"
#include "drawing/FrameDrawer.h"
#include "desktop/SdlDrawListRenderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "ui/FinishCanvas.h"
#include "ui/MeaningCard.h"
#include "words/Meanings.h"

namespace fs = std::filesystem;
using nlohmann::json;
using State = GameManager::GameState;

namespace {

struct Options {
    std::string assets, out;
    uint32_t seed = 7;
    int width = 1170, height = 2532;
    float scale = 3;
    engine::Insets insets;  // CSS pixels
    std::string lastStep;
};

bool ParseInsets(const std::string& text, engine::Insets& insets) {
    float l = 0, r = 0, t = 0, b = 0;
    if (std::sscanf(text.c_str(), "%f,%f,%f,%f", &l, &r, &t, &b) != 4) return false;
    insets = {l, r, t, b};
    return l >= 0 && r >= 0 && t >= 0 && b >= 0;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--assets")
            o.assets = value;
        else if (flag == "--out")
            o.out = value;
        else if (flag == "--seed")
            o.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        else if (flag == "--width")
            o.width = std::atoi(value.c_str());
        else if (flag == "--height")
            o.height = std::atoi(value.c_str());
        else if (flag == "--scale")
            o.scale = static_cast<float>(std::atof(value.c_str()));
        else if (flag == "--insets") {
            if (!ParseInsets(value, o.insets)) return false;
        } else if (flag == "--last-step")
            o.lastStep = value;
        else
            return false;
    }
    return argc % 2 == 1 && !o.assets.empty() && !o.out.empty() && o.width >= 64 && o.height >= 64 &&
           o.scale > 0;
}

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "web_reference: %s\n", why.c_str());
    std::exit(1);
}

// Frames drawn as `lexideck --screenshot` draws them: SDL's software renderer on a picture.
class Camera {
  public:
    Camera(const Options& o, engine::ErrorLog* log)
        : _drawer(o.assets, log), _width(o.width), _height(o.height) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!_surface) Fail(std::string("no picture to draw on: ") + SDL_GetError());
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        if (!_renderer) Fail(std::string("no software renderer: ") + SDL_GetError());
        _out = std::make_unique<engine::sdl::SdlDrawListRenderer>(_renderer, _drawer.Textures(),
                                                                  _surface->format->format);
    }
    ~Camera() {
        _out.reset();
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // The frame as RGBA rows, top to bottom.
    std::vector<uint8_t> Shoot(engine::Engine& world) {
        _out->Render(_drawer.Build(world), engine::Color::FromHex(engine::draw::kClearColor));
        SDL_RenderFlush(_renderer);
        std::vector<uint8_t> rgba(static_cast<size_t>(_width) * _height * 4);
        for (int y = 0; y < _height; ++y)
            std::copy_n(
                static_cast<const uint8_t*>(_surface->pixels) + static_cast<size_t>(y) * _surface->pitch,
                static_cast<size_t>(_width) * 4, rgba.begin() + static_cast<ptrdiff_t>(y) * _width * 4);
        return rgba;
    }
    int Width() const { return _width; }
    int Height() const { return _height; }

  private:
    engine::draw::FrameDrawer _drawer;
    int _width, _height;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<engine::sdl::SdlDrawListRenderer> _out;
};

// One run of the game, from a page load to the next: a reload is a new one on the same store.
struct Run {
    engine::Engine world;
    engine::HeadlessRunner runner{world};

    Run(const Options& o, engine::SavedIntegers* store) {
        world.SetScreenSize(static_cast<float>(o.width), static_cast<float>(o.height));
        world.SetSafeInsets({o.insets.left * o.scale, o.insets.right * o.scale, o.insets.top * o.scale,
                             o.insets.bottom * o.scale});
        auto& s = world.services();
        s.random = std::make_unique<engine::RandomSource>(o.seed);
        s.log = std::make_unique<engine::StderrLog>();
        s.text = std::make_unique<engine::FileTextResources>(o.assets);
        s.saved = std::make_unique<SharedStore>(*store);
        s.analytics = std::make_unique<engine::RecordingAnalytics>();
        s.haptics = std::make_unique<engine::RecordingHaptics>();
        s.audio = std::make_unique<engine::SilentAudioDevice>();
        std::string fault;
        if (content::SetUpGame(world, o.assets, &fault) != 0) Fail("the game does not start: " + fault);
    }

    // The saved progress outlives the run, as the page's storage outlives a reload.
    class SharedStore : public engine::SavedIntegers {
      public:
        explicit SharedStore(engine::SavedIntegers& s) : _s(s) {}
        bool Has(const std::string& key) override { return _s.Has(key); }
        int64_t Get(const std::string& key, int64_t fallback) override { return _s.Get(key, fallback); }
        void Set(const std::string& key, int64_t value) override { _s.Set(key, value); }
        void Remove(const std::string& key) override { _s.Remove(key); }
        void BeginTransaction() override { _s.BeginTransaction(); }
        void CommitTransaction() override { _s.CommitTransaction(); }
        void RollbackTransaction() override { _s.RollbackTransaction(); }

      private:
        engine::SavedIntegers& _s;
    };

    GameManager* Manager() const { return GameManager::Instance().Get(); }
    GameElements* Level() const {
        GameManager* m = Manager();
        return m ? m->AllGameElements() : nullptr;
    }
    bool Playing() const { return Manager() && Manager()->state == State::Playing; }
    bool AnyCardGliding() const {
        if (GameElements* level = Level())
            for (const auto& row : level->incompleteWords)
                if (row && CardTravel::AnyArrivingUnder(row->object())) return true;
        return false;
    }
    // The level waits for the player: a card in the hand, none on its way, a row to take it.
    bool AwaitsACard() const {
        GameElements* level = Level();
        return Playing() && !AnyCardGliding() && monkey::HandCard(*level) && monkey::CarefulRow(*level);
    }
    engine::Button* ButtonNamed(const std::string& name) const {
        for (engine::Object* root : world.Roots())
            for (auto* button : root->FindAllInDescendants<engine::Button>())
                if (button->object().name == name) return button;
        return nullptr;
    }
    // A shown label whose text ends with the words ("Level 2" in "Next up: Level 2").
    engine::TextLabel* LabelEndingWith(const std::string& text) const {
        for (engine::Object* root : world.Roots())
            for (auto* label : root->FindAllInDescendants<engine::TextLabel>())
                if (label->text.size() >= text.size() &&
                    label->text.compare(label->text.size() - text.size(), text.size(), text) == 0)
                    return label;
        return nullptr;
    }
};

// Screen pixels (y up) to the page's CSS pixels (y down).
struct Page {
    float scale, height;
    json Point(engine::Vec2 p) const { return {p.x / scale, (height - p.y) / scale}; }
    json Box(const engine::Object& o) const {
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (engine::Vec2 c : o.rect().WorldCorners()) {
            left = std::min(left, c.x), right = std::max(right, c.x);
            bottom = std::min(bottom, c.y), top = std::max(top, c.y);
        }
        return {{"x", left / scale},
                {"y", (height - top) / scale},
                {"w", (right - left) / scale},
                {"h", (top - bottom) / scale}};
    }
};

engine::Vec2 At(const engine::Object& o) {
    return o.rect().WorldPosition().xy();
}

// How far apart two renderers may draw the same picture: filtering and rounding move an
// edge by a pixel or so and change its colours. A pixel is explained by another picture when
// each of its channels lies within the threshold of the range that picture has within the
// radius around it. The browser test compares with the same numbers (they go in the plan).
struct Tolerance {
    int radius = 2;
    int threshold = 24;
};
constexpr Tolerance kTolerance;

// Each channel's lowest and highest value over the square of the radius around each pixel.
class Envelope {
  public:
    Envelope(const std::vector<uint8_t>& rgba, int w, int h, int radius) : _lo(rgba), _hi(rgba) {
        std::vector<uint8_t> lo(rgba.size()), hi(rgba.size());
        // Rows, then columns: the square's extremes are the extremes of the rows' extremes.
        for (int pass = 0; pass < 2; ++pass) {
            const int step = pass == 0 ? 4 : w * 4, length = pass == 0 ? w : h;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int at = pass == 0 ? x : y;
                    const size_t p = (static_cast<size_t>(y) * w + x) * 4;
                    for (int c = 0; c < 3; ++c) {
                        uint8_t a = 255, b = 0;
                        for (int d = std::max(0, at - radius); d <= std::min(length - 1, at + radius); ++d) {
                            const size_t q = p + c + static_cast<ptrdiff_t>(d - at) * step;
                            a = std::min(a, _lo[q]);
                            b = std::max(b, _hi[q]);
                        }
                        lo[p + c] = a;
                        hi[p + c] = b;
                    }
                }
            _lo.swap(lo);
            _hi.swap(hi);
        }
    }
    // Marks (255) each pixel of the other picture that lies outside the envelope.
    void MarkUnexplained(const std::vector<uint8_t>& other, int threshold,
                         std::vector<uint8_t>& marks) const {
        for (size_t p = 0; p < marks.size(); ++p)
            for (int c = 0; c < 3; ++c) {
                const int v = other[p * 4 + c];
                if (v < _lo[p * 4 + c] - threshold || v > _hi[p * 4 + c] + threshold) marks[p] = 255;
            }
    }

  private:
    std::vector<uint8_t> _lo, _hi;
};

class Planner {
  public:
    Planner(const Options& o) : _o(o), _page{o.scale, static_cast<float>(o.height)} {
        fs::create_directories(o.out);
        _plan = {{"seed", o.seed},
                 {"viewport", {{"width", o.width / o.scale}, {"height", o.height / o.scale}}},
                 {"deviceScaleFactor", o.scale},
                 {"insets", {{"left", o.insets.left}, {"right", o.insets.right}, {"top", o.insets.top},
                             {"bottom", o.insets.bottom}}},
                 {"tolerance", {{"radius", kTolerance.radius}, {"threshold", kTolerance.threshold}}},
                 {"steps", json::array()}};
    }

    const Page& page() const { return _page; }

    // Lets the scene come to rest, then records what it shows and what keeps moving on it.
    void Record(Run& run, Camera& camera, json step, float settleSeconds) {
        run.runner.RunSeconds(settleSeconds);
        const int n = static_cast<int>(_plan["steps"].size());
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "%02d-", n);
        const std::string name = prefix + step["name"].get<std::string>();
        // The first drawing of a new picture prepares it at its drawn size, so shoot twice.
        camera.Shoot(run.world);
        std::vector<uint8_t> picture = camera.Shoot(run.world);
        // Whatever changes over a few seconds of rest moves with time (a pulse, a bob, a
        // pointer that shows the way): the comparison leaves those pixels out. A drift the
        // tolerance forgives (an edge a pixel over) is not movement.
        Envelope still(picture, camera.Width(), camera.Height(), kTolerance.radius);
        std::vector<uint8_t> moving(picture.size() / 4, 0);
        for (int i = 0; i < kRestSamples; ++i) {
            run.runner.RunSeconds(kRestSeconds / kRestSamples);
            still.MarkUnexplained(camera.Shoot(run.world), kTolerance.threshold, moving);
        }
        Grow(moving, camera.Width(), camera.Height(),
             kTolerance.radius + static_cast<int>(kMaskMarginCss * _o.scale));
        size_t movingCount = static_cast<size_t>(std::count(moving.begin(), moving.end(), uint8_t{255}));
        Write(name + ".png", camera.Width(), camera.Height(), 4, picture.data());
        Write(name + "-moving.png", camera.Width(), camera.Height(), 1, moving.data());
        step["picture"] = name + ".png";
        step["moving"] = name + "-moving.png";
        step["movingShare"] = static_cast<double>(movingCount) / static_cast<double>(moving.size());
        _plan["steps"].push_back(step);
        std::printf("%s: %.1f%% of the screen moves at rest\n", name.c_str(),
                    100.0 * step["movingShare"].get<double>());
    }

    void Save() const { std::ofstream(fs::path(_o.out) / "plan.json") << _plan.dump(2) << "\n"; }

  private:
    static constexpr int kRestSamples = 24;
    static constexpr float kRestSeconds = 3.0f;
    static constexpr float kMaskMarginCss = 2.0f;

    // Widens the moving pixels by a margin, so a moving edge drawn a pixel apart on another
    // renderer is still left out.
    static void Grow(std::vector<uint8_t>& mask, int w, int h, int margin) {
        std::vector<uint8_t> rows(mask.size(), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (mask[static_cast<size_t>(y) * w + x])
                    for (int dx = std::max(0, x - margin); dx <= std::min(w - 1, x + margin); ++dx)
                        rows[static_cast<size_t>(y) * w + dx] = 255;
        std::fill(mask.begin(), mask.end(), uint8_t{0});
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (rows[static_cast<size_t>(y) * w + x])
                    for (int dy = std::max(0, y - margin); dy <= std::min(h - 1, y + margin); ++dy)
                        mask[static_cast<size_t>(dy) * w + x] = 255;
    }

    void Write(const std::string& file, int w, int h, int channels, const uint8_t* data) const {
        stbi_write_png_compression_level = 1;
        const std::string path = (fs::path(_o.out) / file).string();
        if (!stbi_write_png(path.c_str(), w, h, channels, data, w * channels)) Fail("cannot write " + path);
    }

    const Options& _o;
    Page _page;
    json _plan;
};

// Where the screen shows the words, for a closer look than the whole screen gets.
json LabelRegion(const Run& run, const Page& page, const std::string& text) {
    const engine::TextLabel* label = run.LabelEndingWith(text);
    if (!label) Fail("the screen does not show \"" + text + "\"");
    return {{"name", label->text}, {"box", page.Box(label->object())}};
}

// Waits until the level takes the next card (or has ended), a player's pace.
void WaitForTheHand(Run& run) {
    if (!run.runner.RunUntil([&] { return run.Manager() && (run.AwaitsACard() || !run.Playing()); }, 10))
        Fail("the level never offered the next card");
}

// Settle times, in game seconds: enough for every glide and fade the step starts to end.
constexpr float kAfterPlacing = 1.5f;
constexpr float kAfterOpening = 1.0f;
constexpr float kAfterWinning = 8.0f;
constexpr float kAfterLoading = 3.0f;

// The first word on the finish screen, tapped: its meaning card, read from the packed table
// that the page downloads on its own after its first frame.
void RecordAWordsMeaning(Run& run, Camera& camera, Planner& plan) {
    FinishCanvas* finish = nullptr;
    for (engine::Object* root : run.world.Roots())
        if (!finish) finish = root->FindInDescendants<FinishCanvas>();
    engine::Object* words = finish ? finish->wordsDiscoveredParent.Get() : nullptr;
    if (!words || words->ChildCount() == 0) Fail("the finish screen lists no word");
    const engine::Vec2 at = At(*words->Child(0));
    run.runner.Tap(at);
    run.runner.Step();
    MeaningCard* card = finish->meaningCard.Get();
    if (!card || !card->IsOpen()) Fail("a tapped word opens no meaning card");
    const engine::TextLabel* meaning = card->meaningLabel.Get();
    if (!meaning || meaning->text == Meanings::kNoMeaning)
        Fail("the tapped word \"" + card->ShownWord() + "\" has no meaning at hand");
    plan.Record(run, camera,
                {{"name", "meaning"},
                 {"check", "a tapped word shows its meaning"},
                 {"action", {{"kind", "tap"}, {"at", plan.page().Point(at)}}},
                 {"regions", {{{"name", "the meaning"}, {"box", plan.page().Box(meaning->object())}}}}},
                kAfterOpening);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fputs(
            "usage: web_reference --assets DIR --out DIR [--seed N] [--width PX --height PX --scale DPR]\n"
            "                     [--insets L,R,T,B] [--last-step NAME]\n",
            stderr);
        return 2;
    }
    if (SDL_Init(0) != 0) Fail(std::string("cannot start SDL: ") + SDL_GetError());
    Planner plan(o);
    const Page& page = plan.page();
    engine::MemorySavedIntegers store;
    {
        Run run(o, &store);
        Camera camera(o, run.world.services().log.get());
        WaitForTheHand(run);
        if (!run.Playing()) Fail("a fresh game does not open level 1");
        plan.Record(run, camera, {{"name", "start"}, {"check", "first frame"}}, kAfterLoading);

        // The first card by a tap on the open slot, the second by a drag from the hand.
        for (const std::string kind : {"tap", "drag"}) {
            WaitForTheHand(run);
            GameElements& level = *run.Level();
            IncompleteWord* row = monkey::CarefulRow(level);
            PlayerCardEmptySlot* slot = monkey::NextFreeSlot(*row);
            PlayerCard* card = monkey::HandCard(level);
            json step = {{"name", kind}, {"check", kind + " places the hand card"}};
            if (kind == "tap") {
                step["action"] = {{"kind", "tap"}, {"at", page.Point(At(slot->object()))}};
                run.runner.Tap(At(slot->object()));
            } else {
                constexpr int kMoves = 8;
                step["action"] = {{"kind", "drag"},
                                  {"from", page.Point(At(card->object()))},
                                  {"to", page.Point(At(slot->object()))},
                                  {"moves", kMoves}};
                run.runner.Drag(At(card->object()), At(slot->object()), kMoves);
            }
            if (!slot->HasCard()) Fail("the " + kind + " did not place the hand card");
            run.runner.Step();
            WaitForTheHand(run);
            run.runner.RunSeconds(kAfterPlacing);
            // The card shows in its slot, unless it completed a word and the row was collected.
            if (slot->HasCard())
                step["regions"] = {{{"name", "the card in its slot"}, {"box", page.Box(slot->object())}}};
            else
                step["regions"] = {
                    {{"name", "the row, its word collected"}, {"box", page.Box(row->object())}}};
            plan.Record(run, camera, step, 0);
            if (o.lastStep == kind) {
                plan.Save();
                SDL_Quit();
                return 0;
            }
        }
    }
    {
        // A reload with two cards placed: the page starts over on the same storage, and the
        // level comes back as it stood, with no replay shown.
        Run run(o, &store);
        Camera camera(o, run.world.services().log.get());
        if (!run.Playing()) Fail("a reload with two cards placed does not resume level 1");
        IncompleteWord* first = run.Level()->incompleteWords.front().Get();
        run.runner.RunSeconds(kAfterLoading);
        plan.Record(run, camera,
                    {{"name", "resume"},
                     {"check", "a reload with two cards placed resumes the level"},
                     {"action", {{"kind", "reload"}}},
                     {"regions", {{{"name", "the first row"}, {"box", page.Box(first->object())}}}}},
                    0);

        // The rest of level 1 by taps, each where the careful player puts the card.
        for (int taps = 0; run.Playing(); ++taps) {
            if (taps > 60) Fail("level 1 is not won after 60 taps");
            WaitForTheHand(run);
            if (!run.Playing()) break;
            IncompleteWord* row = monkey::CarefulRow(*run.Level());
            const engine::Vec2 at = At(monkey::NextFreeSlot(*row)->object());
            run.runner.Tap(at);
            run.runner.Step();
            WaitForTheHand(run);
            const bool won = !run.Playing();
            plan.Record(run, camera,
                        {{"name", won ? "win" : "play"},
                         {"check", won ? "level 1 won by taps" : "level 1 played by taps"},
                         {"action", {{"kind", "tap"}, {"at", page.Point(at)}}}},
                        won ? kAfterWinning : kAfterPlacing);
        }
        if (run.Manager()->state != State::Finished) Fail("level 1 was lost");
        RecordAWordsMeaning(run, camera, plan);
    }
    const int64_t levels = store.Get(GameData::LEVELS_FINISHED_KEY, 0);
    const int64_t coins = store.Get(GameData::TOTAL_PLAYER_CURRENCY, 0);
    if (levels != 1 || coins <= 0)
        Fail("the win saved " + std::to_string(levels) + " levels and " + std::to_string(coins) + " coins");
    {
        // A reload: the page starts over on the same storage and opens the menu.
        Run run(o, &store);
        Camera camera(o, run.world.services().log.get());
        if (!run.runner.RunUntil([&] { return run.ButtonNamed("PlayButton") != nullptr; }, 10))
            Fail("the menu does not open after a win");
        run.runner.RunSeconds(kAfterLoading);
        json step = {{"name", "reload"},
                     {"check", "a reload keeps the level"},
                     {"action", {{"kind", "reload"}}},
                     {"levelsFinished", levels},
                     {"regions", {LabelRegion(run, page, "Level 2")}}};
        plan.Record(run, camera, step, 0);

        // The menu shows no coins; the level's counter does.
        const engine::Vec2 at = At(run.ButtonNamed("PlayButton")->object());
        run.runner.Tap(at);
        WaitForTheHand(run);
        if (!run.Playing() || run.Manager()->CurrentLevelAsInt() != 2) Fail("Play does not open level 2");
        run.runner.RunSeconds(kAfterLoading);
        plan.Record(
            run, camera,
            {{"name", "level-2"},
             {"check", "Play opens level 2 with the coins kept"},
             {"action", {{"kind", "tap"}, {"at", page.Point(at)}}},
             {"coins", coins},
             {"regions", {LabelRegion(run, page, "Level 2"), LabelRegion(run, page, std::to_string(coins))}}},
            0);
    }
    plan.Save();
    SDL_Quit();
    return 0;
}
