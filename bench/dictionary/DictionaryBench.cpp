// Times the dictionary's questions on the shipped word lists, once with the index the game
// uses and once the plain way (filter a whole list per query, copy the full list on the
// fall-back), on the same queries. Prints the median of each and their ratio per kind of
// query, the time to load and index both lists and the memory per word, each against the
// plain way (a hash set and a list of strings) measured in the same run.
//
//   bench_dictionary [--assets DIR] [google benchmark flags]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/MedianCollector.h"
#include "support/FileTextResources.h"
#include "engine/Services.h"
#include "words/PlainDictionary.h"
#include "words/WordLists.h"

namespace {

struct Query {
    int length;
    std::string prefix;
};

struct Fixture {
    std::string allText, commonText;
    WordLists index;
    PlainDictionary plain;
    std::vector<std::string> validity;  // words, non-words and capitalised words
    std::map<std::string, std::vector<Query>> queries;
};

Fixture* g = nullptr;
std::string g_assets = LEXIDECK_BENCH_ASSETS;

const char* const kKinds[] = {"valid", "common", "fallback", "none", "bestletter"};

void MakeQueries(Fixture& f) {
    engine::RandomSource random(20240601u);
    std::vector<std::string> common = PlainDictionary::Split(f.commonText);
    std::vector<std::string> all = PlainDictionary::Split(f.allText);
    auto pick = [&](const std::vector<std::string>& v) { return v[static_cast<size_t>(random.Range(0, int(v.size())))]; };

    while (f.validity.size() < 512) {
        std::string w = pick(all);
        f.validity.push_back(w);
        std::string upper = w;
        for (char& c : upper) c = static_cast<char>(c - 32 * (c >= 'a' && c <= 'z'));
        f.validity.push_back(upper);
        f.validity.push_back(w + "q");
    }
    // Beginnings of common words: the row's dead-end test after each placed card.
    auto& commonQ = f.queries["common"];
    while (commonQ.size() < 512) {
        std::string w = pick(common);
        int L = static_cast<int>(w.size());
        if (L < 3 || L > 8) continue;
        commonQ.push_back({L, w.substr(0, static_cast<size_t>(random.Range(1, L)))});
    }
    // Beginnings that only the full list continues: the fall-back to the whole list.
    auto& fallbackQ = f.queries["fallback"];
    while (fallbackQ.size() < 256) {
        std::string w = pick(all);
        int L = static_cast<int>(w.size());
        if (L < 3 || L > 8) continue;
        std::string p = w.substr(0, static_cast<size_t>(random.Range(2, L)));
        if (f.index.CandidateSource(L, L, p) == WordLists::Source::All) fallbackQ.push_back({L, p});
    }
    // Beginnings no word of the length has: a blacked-out letter (also the fall-back path).
    auto& noneQ = f.queries["none"];
    while (noneQ.size() < 256) {
        std::string w = pick(common);
        int L = static_cast<int>(w.size());
        if (L < 3 || L > 8) continue;
        std::string p = w.substr(0, static_cast<size_t>(random.Range(1, L - 1)));
        p += static_cast<char>('a' + random.Range(0, 26));
        p += static_cast<char>('a' + random.Range(0, 26));
        if (f.index.AllWords().Count(L, L, p, false) == 0) noneQ.push_back({L, p});
    }
    // A full row's best letter: words of the length with the same first letter.
    auto& bestQ = f.queries["bestletter"];
    while (bestQ.size() < 512) {
        std::string w = pick(common);
        int L = static_cast<int>(w.size());
        if (L >= 3 && L <= 8) bestQ.push_back({L, w.substr(0, 1)});
    }
}

void LoadFixture() {
    engine::FileTextResources text(g_assets);
    auto all = text.Load(WordLists::kAllWordsPath);
    auto common = text.Load(WordLists::kCommonWordsPath);
    if (!all || !common) {
        std::fprintf(stderr, "bench_dictionary: cannot read the word lists under %s/Text\n", g_assets.c_str());
        std::exit(2);
    }
    g = new Fixture;
    g->allText = *all;
    g->commonText = *common;
    g->index.Build(g->allText, g->commonText);
    g->plain.Load(g->allText, g->commonText);
    MakeQueries(*g);
}

void BM_Load(benchmark::State& state) {
    for (auto _ : state) {
        engine::FileTextResources text(g_assets);
        auto r = WordLists::Load(text, nullptr);
        benchmark::DoNotOptimize(r.lists);
    }
}

void BM_PlainLoad(benchmark::State& state) {
    for (auto _ : state) {
        engine::FileTextResources text(g_assets);
        PlainDictionary plain;
        plain.Load(*text.Load(WordLists::kAllWordsPath), *text.Load(WordLists::kCommonWordsPath));
        benchmark::DoNotOptimize(plain.allWords);
    }
}

// Heap bytes that building a dictionary keeps, read from the allocator before and after.
template <class Make>
size_t HeapKept(Make make) {
    size_t before = mallinfo2().uordblks;
    auto kept = make();
    size_t after = mallinfo2().uordblks;
    benchmark::DoNotOptimize(kept);
    return after - before;
}

template <bool Indexed>
void BM_Query(benchmark::State& state, const std::string& kind) {
    engine::RandomSource random(7u);
    size_t i = 0;
    if (kind == "valid") {
        for (auto _ : state) {
            const std::string& w = g->validity[i++ % g->validity.size()];
            bool ok = Indexed ? g->index.IsWordValid(w) : g->plain.IsWordValid(w);
            benchmark::DoNotOptimize(ok);
        }
        return;
    }
    const auto& qs = g->queries.at(kind);
    for (auto _ : state) {
        const Query& q = qs[i++ % qs.size()];
        std::string w = Indexed ? g->index.GetRandomWordOfLengthOrEmpty(q.length, q.length, q.prefix, random)
                                : g->plain.GetRandomWordOfLengthOrEmpty(q.length, q.length, q.prefix, random);
        benchmark::DoNotOptimize(w);
    }
}

// Keeps the median of every benchmark's repetitions, by name.
}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args = bench::TakeAssetsFlag(argc, argv, g_assets);
    LoadFixture();

    benchmark::RegisterBenchmark("load", BM_Load)->Repetitions(9)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("plainload", BM_PlainLoad)
        ->Repetitions(9)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
    for (const char* kind : kKinds) {
        std::string k = kind;
        benchmark::RegisterBenchmark(("index/" + k).c_str(), [k](benchmark::State& s) { BM_Query<true>(s, k); })
            ->Repetitions(9)->ReportAggregatesOnly()->MinTime(0.05);
        benchmark::RegisterBenchmark(("plain/" + k).c_str(), [k](benchmark::State& s) { BM_Query<false>(s, k); })
            ->Repetitions(9)->ReportAggregatesOnly()->MinTime(0.05)->Unit(benchmark::kMicrosecond);
    }

    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    bench::MedianCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-12s %14s %14s %12s\n", "query", "index (ns)", "plain (ns)", "ratio");
    double slowest = 0;
    for (const char* kind : kKinds) {
        double a = reporter.medianNs["index/" + std::string(kind)];
        double b = reporter.medianNs["plain/" + std::string(kind)];
        slowest = std::max(slowest, a);
        std::printf("%-12s %14.1f %14.1f %11.0fx\n", kind, a, b, a > 0 ? b / a : 0.0);
    }
    const WordIndex& all = g->index.AllWords();
    const WordIndex& common = g->index.CommonWords();
    const double entries = double(all.EntryCount() + common.EntryCount());
    const size_t indexBytes = HeapKept([] {
        auto lists = std::make_unique<WordLists>();
        lists->Build(g->allText, g->commonText);
        return lists;
    });
    const size_t plainBytes = HeapKept([] {
        auto plain = std::make_unique<PlainDictionary>();
        plain->Load(g->allText, g->commonText);
        return plain;
    });
    std::printf("words: %zu full, %zu common; index %zu bytes (words included, %zu of them plain text)\n",
                all.EntryCount(), common.EntryCount(), all.MemoryBytes() + common.MemoryBytes(),
                all.PlainTextBytes() + common.PlainTextBytes());
    double fallbackIndex = reporter.medianNs["index/fallback"];
    double fallbackPlain = reporter.medianNs["plain/fallback"];
    std::printf("ratio fallback: %.0f x\n", fallbackIndex > 0 ? fallbackPlain / fallbackIndex : 0.0);
    std::printf("slowest median: %.0f ns\n", slowest);
    double load = reporter.medianNs["load"] / 1e6, plainLoad = reporter.medianNs["plainload"] / 1e6;
    std::printf("load: %.1f ms (plain %.1f ms, ratio %.1fx)\n", load, plainLoad, load > 0 ? plainLoad / load : 0.0);
    std::printf("bytes per word: %.1f (plain %.1f, ratio %.1fx)\n", double(indexBytes) / entries,
                double(plainBytes) / entries, indexBytes > 0 ? double(plainBytes) / double(indexBytes) : 0.0);
    benchmark::Shutdown();
    delete g;
    return 0;
}
