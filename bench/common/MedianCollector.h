#pragma once
// What the benchmark programs share: the medians of repeated runs, for the ratios each
// program prints, and the --assets flag taken out before Google Benchmark reads the rest.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Prints as the console reporter does and keeps every run's median, in nanoseconds, by name.
class MedianCollector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medianNs;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medianNs[r.run_name.function_name] = r.GetAdjustedRealTime() * ToNs(r.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

private:
    static double ToNs(benchmark::TimeUnit u) {
        switch (u) {
            case benchmark::kNanosecond: return 1;
            case benchmark::kMicrosecond: return 1e3;
            case benchmark::kMillisecond: return 1e6;
            default: return 1e9;
        }
    }
};

// The program's arguments without "--assets DIR", which sets assets instead.
inline std::vector<char*> TakeAssetsFlag(int argc, char** argv, std::string& assets) {
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc) {
            assets = argv[++i];
            continue;
        }
        args.push_back(argv[i]);
    }
    return args;
}

}  // namespace bench
