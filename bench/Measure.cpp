/*
 * Holds the measuring tools that the benchmarks share: a stopwatch, a percentile, the process's
 * memory and a table of results. Benchmarks hand their figures to report() under a name, and
 * printReport() prints them afterwards in the order of figures(), with their meanings. The results
 * live in one map for the whole process, with no lock around it.
 */
#include "Measure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

namespace bench {
namespace {

std::map<std::string, double>& results() {
    static std::map<std::string, double> instance;
    return instance;
}

// Linux only. `field` includes the colon, as the file is read word by word and compared whole. The
// kernel gives kilobytes, so 204800 comes back as 200. A field that is not found gives NAN.
double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
    }
    return NAN;
}

}  // namespace

// In milliseconds: 2 s and 500,000,000 ns make 2500. The two clocks have unrelated zero points, so
// the first lap after `useCpuTime` changes is meaningless and has to be thrown away, as
// StillBench::measure() does.
double Stopwatch::now() {
    timespec time{};
    clock_gettime(useCpuTime ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// One reading of the clock ends this lap and starts the next, so no time is lost between them. The
// first lap counts from the stopwatch's construction.
double Stopwatch::lap() {
    const double before = std::exchange(start_, now());
    return start_ - before;
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // The nearest rank, with no interpolation: for 180 values and a share of 0.99, 178.2 rounds up
    // to 179, which is index 178, the second largest. With no values or a share of 0 the index
    // wraps round and at() throws.
    return values.at(static_cast<size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1);
}

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

double peakResidentMegabytes() {
    return statusMegabytes("VmHWM:");
}

void report(const std::string& name, double value) {
    // A name reported twice keeps its last value.
    results()[name] = value;
}

namespace {

// `name` must match the one given to report() letter for letter; otherwise the value is printed at
// the end without its meaning.
struct Figure {
    std::string name;
    std::string meaning;
};

// In the order printed. The tour's frames and the still screens' CPU are of the client alone: the local
// server's turn in each frame is left out.
std::vector<Figure> figures() {
    std::vector<Figure> all = {
        {"blend_ns_per_pixel", "ns to lay one pixel of a translucent 300 x 300 picture over 960 x 640"},
        {"scaled_blend_ns_per_pixel", "the same, with the picture scaled by 1.25"},
        {"table_frame_p99_ms", "ms, 99th percentile of a frame in the busiest 3 s of a hand at the table"},
        {"table_frame_ratio", "those frames' median, against drawing the same picture without tracking"},
        {"worst_frame_ms", "ms, longest frame of a first walk of the tour, nothing warm"},
        {"worst_frame_ms_run_1", "ms, longest frame of walk 1 of 3"},
        {"worst_frame_ms_run_2", "ms, longest frame of walk 2 of 3"},
        {"worst_frame_ms_run_3", "ms, longest frame of walk 3 of 3"},
        {"worst_frame_ms_of_3_runs", "ms, longest frame of the three walks of the tour"},
        {"message_latency_frames", "frames from a request to its notification, the most of 60"},
        {"peak_rss_mb", "MB, peak memory of the first walk (see below)"},
        {"soak_growth_mb", "MB, memory grown from hand 100 to hand 1000"},
        {"photo_4096_to_face_decode_ms", "ms to decode a 4,096 x 4,096 photo for a face of 100 points"},
        {"photo_4096_face_kept_kb", "KB that the picture cache keeps of that face"},
    };
    const std::pair<const char*, const char*> screens[] = {
        {"still_lobby", "the lobby at rest, its ticker and sparkles moving"},
        {"waiting_table", "the table waiting for its player to be ready"},
        {"still_settings", "the settings panel over the lobby"},
        {"stretched_still_lobby", "the lobby at rest in a window of 1200 x 720"},
        {"stretched_still_settings", "the settings panel in a window of 1200 x 720"},
    };
    // Builds the names that StillBench::measure() reports: "still_lobby" gives
    // still_lobby_cpu_percent and still_lobby_redrawn_percent.
    for (const auto& [screen, meaning] : screens) {
        all.push_back({std::string(screen) + "_cpu_percent", std::string("% of a core, ") + meaning});
        all.push_back(
            {std::string(screen) + "_redrawn_percent", "% of the window drawn again per frame there"});
    }
    return all;
}

// The dummy video driver loads no GL driver, whose libraries and buffers a real window adds.
void printMemoryCaveat() {
    std::printf(
        "# peak_rss_mb: this process with its local server, composited in memory with no window\n"
        "# system, no GL stack and no driver buffers in it\n");
}

}  // namespace

void printReport() {
    // A copy, from which each printed figure is struck off, so that what remains is what the list
    // lacks. results() itself stays whole for the check at the end.
    std::map<std::string, double> left = results();
    for (const Figure& figure : figures()) {
        const auto found = left.find(figure.name);
        // Benchmarks that did not run have no result, and their figures are passed over.
        if (found == left.end()) continue;
        std::printf("%-42s %9.2f  # %s\n", figure.name.c_str(), found->second, figure.meaning.c_str());
        left.erase(found);
    }
    // A figure that the list above does not know yet is still shown.
    for (const auto& [name, value] : left) std::printf("%-42s %9.2f\n", name.c_str(), value);
    if (results().contains("peak_rss_mb")) printMemoryCaveat();
}

}  // namespace bench
