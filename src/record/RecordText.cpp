/*
 * Turns a level record into lines of text and reads such text back. Write puts the fields out in a
 * fixed order and ends with a fingerprint of all the lines before it. Parse checks that
 * fingerprint before it looks at a field, then ReadHeader and ReadActions take the lines from one
 * LineReader in the order Write put them. The reader keeps the first fault and hands out empty or
 * zero values after it, so Parse need ask only once, at the end. A line added or moved in Write
 * has to change in the readers too.
 */
#include "record/RecordText.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "daily/DailyDate.h"
#include "engine/Hash.h"
#include "record/Bits.h"

namespace {

constexpr std::string_view kMagic = "lexideck record ";
constexpr std::string_view kCheck = "check ";
constexpr size_t kMostVersionLength = 32;
// ReadHeader knows an outcome only if it is listed here; one left out could be written but not
// read back.
constexpr LevelRecord::Outcome kOutcomes[] = {LevelRecord::Outcome::Playing, LevelRecord::Outcome::Won,
                                              LevelRecord::Outcome::Lost, LevelRecord::Outcome::Restarted};

// `digits` is the least width, filled with zeros: 31 at 16 digits gives "000000000000001f". The
// buffer holds the 16 digits of a full 64-bit value and the closing null.
std::string Hex(uint64_t value, int digits) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%0*llx", digits, static_cast<unsigned long long>(value));
    return buffer;
}

// Splits at each single space and keeps empty words, so "a  b" gives three words and a doubled
// space fails the callers' count. An empty line gives one empty word. The loop runs one step past
// the end to push the last word. The words are views into the caller's text.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i <= line.size(); ++i)
        if (i == line.size() || line[i] == ' ') {
            out.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

template <class T>
bool Decimal(std::string_view s, T& out) {
    // Only the one way of writing each number, so a record read writes back to its own text.
    if (s.empty() || (s.size() > 1 && s[0] == '0')) return false;
    // A minus must be followed by a digit other than 0: "-", "-0" and "-05" are refused.
    if (s[0] == '-' && (s.size() == 1 || s[1] == '0')) return false;
    // from_chars takes no leading space or plus sign, and a minus only for a signed type. It
    // reports overflow, so "4294967296" fails for a uint32_t, and the test of `end` refuses "12x".
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// from_chars would also take capital digits; the loop refuses them, since Hex writes small ones
// and a value may have only one spelling.
bool HexDigits(std::string_view s, size_t digits, uint64_t& out) {
    if (s.size() != digits) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 16);
    return ec == std::errc() && end == s.data() + s.size();
}

// Reads the lines of a record in order; the first fault stops it with the line it is on.
class LineReader {
public:
    // `before`: lines of the text above the first one given.
    LineReader(std::vector<std::string_view> lines, size_t before) : _lines(std::move(lines)), _before(before) {}

    bool Failed() const { return !_fault.empty(); }
    const std::string& Fault() const { return _fault; }
    size_t Left() const { return _lines.size() - _next; }

    // The next line as "<name> <values...>": the values, or a fault.
    std::vector<std::string_view> Field(std::string_view name, size_t values) {
        // After a fault the result is empty, so callers must ask Failed() before they index into
        // it.
        if (Failed()) return {};
        if (_next >= _lines.size()) {
            Fail("cut short: it ends before its \"" + std::string(name) + "\" line");
            return {};
        }
        // _next moves on before the line is judged, so that Here() names the line just taken.
        std::vector<std::string_view> words = Words(_lines[_next++]);
        if (words.size() != values + 1 || words[0] != name) {
            Fail(Here() + "expected \"" + std::string(name) + "\" and " + std::to_string(values) +
                 (values == 1 ? " value" : " values"));
            return {};
        }
        words.erase(words.begin());
        return words;
    }
    // After a fault the number returned may be 0 or lie outside the range; it means something only
    // while Failed() is false.
    template <class T>
    T Number(std::string_view name, T least, T most) {
        auto v = Field(name, 1);
        T n{};
        if (!Failed() && (!Decimal(v[0], n) || n < least || n > most))
            Fail(Here() + "\"" + std::string(name) + "\" needs a whole number from " + std::to_string(least) + " to " +
                 std::to_string(most));
        return n;
    }
    uint64_t HexField(std::string_view name, size_t digits) {
        auto v = Field(name, 1);
        uint64_t n = 0;
        if (!Failed() && !HexDigits(v[0], digits, n))
            Fail(Here() + "\"" + std::string(name) + "\" needs " + std::to_string(digits) + " hexadecimal digits");
        return n;
    }
    // Does not check that a line is left: ReadActions compares Left() with the count before it
    // calls this.
    std::string_view NextLine() { return _lines[_next++]; }
    // Whether the next line is the field `name` (for a field only some records hold).
    bool NextIs(std::string_view name) const {
        if (Failed() || _next >= _lines.size()) return false;
        const std::vector<std::string_view> words = Words(_lines[_next]);
        return !words.empty() && words[0] == name;
    }
    std::string Here() const { return "line " + std::to_string(_before + _next) + ": "; }
    void Fail(const std::string& fault) {
        if (_fault.empty()) _fault = fault;
    }

private:
    // Views into the text given to Parse, which must outlive the reader.
    std::vector<std::string_view> _lines;
    size_t _before;
    size_t _next = 0;
    std::string _fault;
};

void ReadHeader(LineReader& in, LevelRecord& r) {
    auto version = in.Field("game", 1);
    if (!in.Failed()) {
        r.gameVersion = std::string(version[0]);
        // The line "game " splits into the name and an empty word, which Field accepts, so
        // emptiness is tested here. The loop then allows only the codes 33 to 126.
        bool printable = !r.gameVersion.empty() && r.gameVersion.size() <= kMostVersionLength;
        for (char c : r.gameVersion) printable = printable && c > ' ' && c < 127;
        if (!printable) in.Fail(in.Here() + "the game's version is not a short word");
    }
    r.designHash = in.HexField("design", 16);
    r.wordsHash = in.HexField("words", 16);
    r.commonWordsHash = in.HexField("common", 16);
    r.level = in.Number<int32_t>("level", 1, INT32_MAX);
    if (in.NextIs("daily")) {
        auto date = in.Field("daily", 1);
        if (!in.Failed() && !DailyDate::Parse(date[0])) in.Fail(in.Here() + "\"daily\" needs a date as YYYY-MM-DD");
        if (!in.Failed()) r.daily = std::string(date[0]);
    }
    if (in.NextIs("practice")) {
        // No values are allowed: the bare name is the whole line, and its absence leaves the flag
        // as it was.
        in.Field("practice", 0);
        r.practice = !in.Failed();
    }
    auto seeds = in.Field("seeds", 3);
    if (!in.Failed() &&
        !(Decimal(seeds[0], r.seeds.rows) && Decimal(seeds[1], r.seeds.deal) && Decimal(seeds[2], r.seeds.joker)))
        in.Fail(in.Here() + "\"seeds\" needs three whole numbers below 4294967296");
    r.coins = in.Number<int32_t>("coins", INT32_MIN, INT32_MAX);
    r.letterTurn = in.Number<int32_t>("letters", INT32_MIN, INT32_MAX);
    auto motion = in.Field("motion", 1);
    if (!in.Failed()) {
        if (motion[0] != "on" && motion[0] != "off") in.Fail(in.Here() + "\"motion\" is \"on\" or \"off\"");
        // "on" means that reduced motion is on, not that things move.
        r.reducedMotion = motion[0] == "on";
    }
    r.clock = SameBits<double>(in.HexField("clock", 16));
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. The
    // bits 4059000000000000 read as 100 seconds.
    if (!in.Failed() && !(r.clock >= 0 && r.clock < 1e12)) in.Fail(in.Here() + "\"clock\" is no time of a game");
    // Eight digits fit in 32 bits, so the cast loses nothing; 3c888889 is about 1/60 of a second.
    r.step = SameBits<float>(static_cast<uint32_t>(in.HexField("step", 8)));
    if (!in.Failed() && !(r.step > 0.001f && r.step <= 0.5f)) in.Fail(in.Here() + "\"step\" is no frame's length");
    auto outcome = in.Field("outcome", 1);
    if (!in.Failed()) {
        bool known = false;
        for (LevelRecord::Outcome o : kOutcomes)
            if (outcome[0] == LevelRecord::Name(o)) {
                r.outcome = o;
                known = true;
            }
        if (!known) in.Fail(in.Here() + "\"outcome\" is playing, won, lost or restarted");
    }
    r.endHash = in.HexField("end", 16);
}

// The fault is given without its line number, which ReadActions puts in front.
std::optional<Action> ReadAction(std::string_view line, int64_t lastTick, std::string& fault) {
    const std::vector<std::string_view> w = Words(line);
    Action a;
    if (w.size() < 3 || !Decimal(w[0], a.tick) || a.tick > Action::kLastTick) {
        fault = "expected an action: its frame, its phase and what it was";
        return std::nullopt;
    }
    // Equal frames pass, since one frame may hold several actions.
    if (a.tick < lastTick) {
        fault = "the action's frame comes before the one above it";
        return std::nullopt;
    }
    auto phase = Action::PhaseNamed(w[1]);
    auto kind = Action::KindNamed(w[2]);
    if (!phase || !kind) {
        fault = !phase ? "unknown phase \"" + std::string(w[1]) + "\"" : "unknown action \"" + std::string(w[2]) + "\"";
        return std::nullopt;
    }
    a.phase = *phase;
    a.kind = *kind;
    // The kind decides how many values follow: a row and a slot, the 0 or 1 of a motion change, or
    // none. "14 input tap 1 2" has 3 + 2 words.
    const size_t values = Action::NamesPlace(a.kind) ? 2 : a.kind == Action::Kind::Motion ? 1 : 0;
    if (w.size() != 3 + values) {
        fault = "\"" + std::string(w[2]) + "\" takes " + std::to_string(values) + (values == 1 ? " value" : " values");
        return std::nullopt;
    }
    // A motion change carries its 0 or 1 in `row`, where Write looks for it as well.
    if (values >= 1 && (!Decimal(w[3], a.row) || a.row > (values == 1 ? 1 : Action::kMostRows))) {
        fault = values == 1 ? "\"motion\" takes 0 or 1" : "no row " + std::string(w[3]) + " in any level";
        return std::nullopt;
    }
    if (values == 2 && (!Decimal(w[4], a.slot) || a.slot > Action::kMostSlots)) {
        fault = "no slot " + std::string(w[4]) + " in any row";
        return std::nullopt;
    }
    return a;
}

void ReadActions(LineReader& in, LevelRecord& r) {
    const auto count = in.Number<size_t>("actions", 0, RecordText::kMostActions);
    if (in.Failed()) return;
    // The count must match the lines left exactly. This keeps NextLine within bounds and the
    // reserve below no larger than the lines really there.
    if (in.Left() != count) {
        in.Fail(in.Left() < count ? "cut short: " + std::to_string(in.Left()) + " of its " + std::to_string(count) +
                                        " actions are there"
                                  : "more lines than its " + std::to_string(count) + " actions");
        return;
    }
    r.actions.reserve(count);
    // With 0 as the first bound, no negative frame gets through.
    int64_t last = 0;
    for (size_t i = 0; i < count; ++i) {
        std::string fault;
        auto a = ReadAction(in.NextLine(), last, fault);
        if (!a) {
            in.Fail(in.Here() + fault);  // the line just read
            return;
        }
        last = a->tick;
        r.actions.push_back(*a);
    }
}

}  // namespace

std::string RecordText::Write(const LevelRecord& r) {
    std::string out;
    auto line = [&out](const std::string& s) { out += s + "\n"; };
    line(std::string(kMagic) + std::to_string(r.format));
    line("game " + r.gameVersion);
    line("design " + Hex(r.designHash, 16));
    line("words " + Hex(r.wordsHash, 16));
    line("common " + Hex(r.commonWordsHash, 16));
    line("level " + std::to_string(r.level));
    // The two optional lines are left out when unset; NextIs lets the reader pass over their
    // absence.
    if (!r.daily.empty()) line("daily " + r.daily);
    if (r.practice) line("practice");
    line("seeds " + std::to_string(r.seeds.rows) + " " + std::to_string(r.seeds.deal) + " " +
         std::to_string(r.seeds.joker));
    line("coins " + std::to_string(r.coins));
    line("letters " + std::to_string(r.letterTurn));
    line(std::string("motion ") + (r.reducedMotion ? "on" : "off"));
    // The bits are written rather than a decimal, so the clock and the step come back exactly,
    // with no rounding.
    line("clock " + Hex(SameBits<uint64_t>(r.clock), 16));
    line("step " + Hex(SameBits<uint32_t>(r.step), 8));
    line(std::string("outcome ") + LevelRecord::Name(r.outcome));
    line("end " + Hex(r.endHash, 16));
    line("actions " + std::to_string(r.actions.size()));
    for (const Action& a : r.actions) {
        std::string s =
            std::to_string(a.tick) + " " + std::string(Action::Name(a.phase)) + " " + std::string(Action::Name(a.kind));
        if (Action::NamesPlace(a.kind)) s += " " + std::to_string(a.row) + " " + std::to_string(a.slot);
        if (a.kind == Action::Kind::Motion) s += " " + std::to_string(a.row);
        line(s);
    }
    // The fingerprint is taken before this line is added to `out`, so it covers everything through
    // the newline above, the same bytes Parse calls the body.
    line(std::string(kCheck) + Hex(engine::Fnv1a::Of(out), 16));
    return out;
}

RecordText::Read RecordText::Parse(std::string_view text) {
    Read result;
    auto refuse = [&result](std::string fault) {
        result.fault = std::move(fault);
        return result;
    };
    // Comes first because it also proves the text is not empty, which back() and size() - 2 below
    // rely on.
    if (text.substr(0, kMagic.size()) != kMagic) return refuse("not a Lexideck level record");
    if (text.size() > kMostBytes)
        return refuse("too large for a level record (" + std::to_string(text.size()) + " bytes; at most " +
                      std::to_string(kMostBytes) + ")");
    // The check line ends the record; everything before it is what it fingerprints.
    if (text.back() != '\n') return refuse("cut short: it does not end with a whole line");
    // The search starts before the final newline. In "ab\ncd\n" it finds index 2, so the last line
    // starts at 3 and is "cd". With no earlier newline, npos + 1 wraps to 0 and the whole text is
    // taken as the last line, which then fails the test for "check ".
    const size_t lastStart = text.rfind('\n', text.size() - 2) + 1;
    const std::string_view checkLine = text.substr(lastStart, text.size() - 1 - lastStart);
    uint64_t check = 0;
    if (checkLine.substr(0, kCheck.size()) != kCheck) return refuse("cut short: its check line is missing");
    if (!HexDigits(checkLine.substr(kCheck.size()), 16, check))
        return refuse("its check line is not 16 hexadecimal digits");
    const std::string_view body = text.substr(0, lastStart);
    if (engine::Fnv1a::Of(body) != check) return refuse("changed since it was written: its check does not match");

    std::vector<std::string_view> lines;
    // The body ends with a newline, so find succeeds for each line and no empty line is added at
    // the end.
    for (size_t start = 0; start < body.size();) {
        const size_t end = body.find('\n', start);
        lines.push_back(body.substr(start, end - start));
        start = end + 1;
    }
    LevelRecord r;
    const std::string_view format = lines.front().substr(kMagic.size());
    if (!Decimal(format, r.format)) return refuse("line 1: the record's format is not a whole number");
    if (r.format != LevelRecord::kFormat)
        return refuse("a record of format " + std::to_string(r.format) + "; this game reads format " +
                      std::to_string(LevelRecord::kFormat));
    lines.erase(lines.begin());
    // The format line has been taken off, so one line stands above the reader's first.
    LineReader in(std::move(lines), 1);
    ReadHeader(in, r);
    ReadActions(in, r);
    if (in.Failed()) return refuse(in.Fault());
    // Set only after everything has read without a fault; a half-filled record is never handed
    // out.
    result.record = std::move(r);
    return result;
}
