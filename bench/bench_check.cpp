// Times a check of a generated listing against converting it: the check alone (--check),
// which must take at most the conversion's time; the read that tallies the score for the
// entry (--summary), which must take at most 1.3 times it, and the same read keeping the
// reasons each QSO scores nothing for (--summary --explain), with the bytes a QSO the reasons
// take; and the whole checked conversion, scored, explained, checked and written (the
// window's Convert, and quenlo-convert --check --summary --explain with the station data). Each is run three
// times, alternating, and the best time of each counts, so a slow first read from the disk does not tilt the
// ratio; the floor of a conversion is measured in the same run. Two listings, the benchmark's usual one,
// which works a handful of calls, and one in which every QSO has a call of its own, the worst case for the
// score's table of calls; each for a foreign station and for a home station, whose score asks the country
// file (the system's cty.csv, when there is one) once per distinct call. Each case runs in a process of its
// own, so its peak memory is its own.
//
//   quenlo_bench_check [lines] [work-folder]      (defaults: 1000000, the system's temp folder)

#include "bench_support.h"
#include "quenlo_engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using namespace quenlo::bench;

class SilentSink : public quenlo::ProgressSink {
public:
    void setRange(std::int64_t, std::int64_t) override {}
    void show() override {}
    void setPosition(std::int64_t) override {}
    void hide() override {}
};

struct Times {
    double conversion = 1e9;
    double check = 1e9;
    double scored = 1e9;
    double explained = 1e9; // the tally with the reasons of each QSO (--summary --explain)
    double checked = 1e9;   // the checked conversion: the tally with the reasons, the check and the log
    double floor = 1e9;
    std::int64_t findings = 0;
    double reasonBytesPerQso = 0;
};

Times measure(const quenlo::ContestEntry& entry, const quenlo::CountryLookup& countries) {
    Times best;
    std::string log;
    for (int round = 0; round < 3; ++round) {
        SilentSink sink;
        auto start = Clock::now();
        log = quenlo::ConversionRun().run(entry, sink);
        best.conversion = std::min(best.conversion, secondsSince(start));

        // One tally at a time, so that the peak memory is that of one pass.
        {
            start = Clock::now();
            quenlo::ContestScore score(entry, countries);
            const quenlo::CheckedConversion tallied(entry, {&score, nullptr});
            best.scored = std::min(best.scored, secondsSince(start));
        }
        {
            start = Clock::now();
            quenlo::ContestScore score(entry, countries);
            quenlo::UnscoredQsos unscored = quenlo::unscoredQsosFor(entry);
            const quenlo::CheckedConversion tallied(entry, {&score, &unscored});
            best.explained = std::min(best.explained, secondsSince(start));
            best.reasonBytesPerQso = static_cast<double>(unscored.bytesUsed()) /
                                     static_cast<double>(std::max<std::int64_t>(1, unscored.qsoLines()));
        }
        {
            start = Clock::now();
            quenlo::ContestScore score(entry, countries);
            quenlo::UnscoredQsos unscored = quenlo::unscoredQsosFor(entry);
            quenlo::CheckedConversion conversion(entry, {&score, &unscored});
            const quenlo::FindingHandler ignore = [](const quenlo::Finding&) {};
            conversion.writeLog(quenlo::claimedScoreFor("0", score.score()), sink, &ignore);
            log = conversion.commit();
            best.checked = std::min(best.checked, secondsSince(start));
        }

        start = Clock::now();
        best.findings =
            quenlo::checkListing(entry.sourcePath, entry.mode, [](const quenlo::Finding&) {}).findings;
        best.check = std::min(best.check, secondsSince(start));
    }
    // Apart from the rounds: the floor's flush to the disk would slow the reads that follow it.
    for (int round = 0; round < 3; ++round)
        best.floor = std::min(best.floor, floorSeconds(entry.sourcePath, fs::file_size(log),
                                                       fs::path(log).replace_extension(".floor")));
    return best;
}

constexpr const char* kSystemCountryFile = "/usr/share/hamradio-files/cty.csv";

// One case, in this process: `listing` converted and checked for the station `call`.
int runCase(const std::string& listing, const std::string& call) {
    quenlo::ContestEntry entry = benchEntry(listing);
    entry.callSign = call;
    std::shared_ptr<const quenlo::CountryFile> file;
    quenlo::CountryLookup countries;
    try {
        if (quenlo::isHomeCallSign(call) && fs::exists(kSystemCountryFile)) {
            file = std::make_shared<const quenlo::CountryFile>(quenlo::CountryFile::load(kSystemCountryFile));
            countries = [file](std::string_view worked) { return file->resolve(worked); };
        }
        const Times times = measure(entry, countries);
        std::printf("%.3f %.3f %.3f %.3f %.3f %.3f %.2f %lld %ld\n", times.floor, times.conversion,
                    times.check, times.scored, times.explained, times.checked, times.reasonBytesPerQso,
                    static_cast<long long>(times.findings), peakResidentKiB());
    } catch (const quenlo::IoError& e) {
        std::fprintf(stderr, "bench failed: %s\n", e.what());
        return 1;
    }
    return 0;
}

// Runs one case in a fresh process of this program and returns what it printed.
std::string runChild(const std::string& listing, const std::string& call) {
    // The shell that popen starts is not this program: name it by its own path.
    const std::string command =
        fs::read_symlink("/proc/self/exe").string() + " --case '" + listing + "' " + call;
    std::FILE* child = ::popen(command.c_str(), "r");
    std::string printed;
    char buffer[256];
    while (child && std::fgets(buffer, sizeof buffer, child))
        printed += buffer;
    if (!child || ::pclose(child) != 0) {
        std::fprintf(stderr, "bench case %s %s failed\n", listing.c_str(), call.c_str());
        std::exit(1);
    }
    return printed;
}

bool printCase(const char* name, const std::string& listing, const char* call) {
    Times t;
    long long findings = 0;
    long peak = 0;
    if (std::sscanf(runChild(listing, call).c_str(), "%lf %lf %lf %lf %lf %lf %lf %lld %ld", &t.floor,
                    &t.conversion, &t.check, &t.scored, &t.explained, &t.checked, &t.reasonBytesPerQso,
                    &findings, &peak) != 9) {
        std::fprintf(stderr, "bench case %s: no figures\n", name);
        std::exit(1);
    }
    std::printf("%-24s floor %.3f s   conversion %.3f s   check %.3f s (%lld findings)   summary %.3f s\n"
                "%-24s check/conversion %.2f   summary/conversion %.2f   peak %ld KiB\n"
                "%-24s with the reasons too %.3f s, /conversion %.2f; the reasons %.2f bytes a QSO\n"
                "%-24s checked conversion %.3f s, /conversion %.2f\n",
                name, t.floor, t.conversion, t.check, findings, t.scored, "", t.check / t.conversion,
                t.scored / t.conversion, peak, "", t.explained, t.explained / t.conversion,
                t.reasonBytesPerQso, "", t.checked, t.checked / t.conversion);
    return t.check <= t.conversion && t.scored <= 1.3 * t.conversion;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "--case")
        return runCase(argv[2], argv[3]);
    const long lines = argc > 1 ? std::atol(argv[1]) : 1000000;
    const fs::path folder = (argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path()) / "quenlo-bench-check";
    fs::create_directories(folder);
    const fs::path source = folder / "listing.txt";
    writeListing(source, lines);
    const fs::path distinct = folder / "distinct.txt";
    writeCleanListing(distinct, lines);

    std::printf("lines %ld, the bars: check/conversion at most 1.00, summary/conversion at most 1.30\n",
                lines);
    if (!fs::exists(kSystemCountryFile))
        std::printf("(no %s: the home station scores without a country file)\n", kSystemCountryFile);
    bool within = printCase("usual, foreign", source.string(), "QQ1AAA");
    within = printCase("usual, home", source.string(), "SP9BEN") && within;
    within = printCase("distinct calls, foreign", distinct.string(), "QQ1AAA") && within;
    within = printCase("distinct calls, home", distinct.string(), "SP9BEN") && within;
    fs::remove_all(folder);
    return within ? 0 : 1;
}
