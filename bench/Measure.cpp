#include "Measure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <utility>

namespace bench {
namespace {

std::map<std::string, double>& results() {
    static std::map<std::string, double> instance;
    return instance;
}

double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
    }
    return NAN;
}

}  // namespace

double Stopwatch::now() {
    timespec time{};
    clock_gettime(useCpuTime ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Stopwatch::lap() {
    const double before = std::exchange(start_, now());
    return start_ - before;
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1);
}

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

double peakResidentMegabytes() {
    return statusMegabytes("VmHWM:");
}

void report(const std::string& name, double value) {
    results()[name] = value;
}

namespace {

void printStillScreens() {
    for (const char* screen : {"still_lobby", "waiting_table", "still_settings", "stretched_still_lobby",
                               "stretched_still_settings"}) {
        for (const char* figure : {"_cpu_percent", "_redrawn_percent"}) {
            const std::string name = std::string(screen) + figure;
            if (results().contains(name)) std::printf("%s %.2f\n", name.c_str(), results()[name]);
        }
    }
}

// The dummy video driver loads no GL driver, whose libraries and buffers a real window adds.
void printMemoryCaveat() {
    std::printf(
        "# peak_rss_mb: this process with its local server, composited in memory with no window\n"
        "# system, no GL stack and no driver buffers in it\n");
}

}  // namespace

void printReport() {
    for (const char* name :
         {"blend_ns_per_pixel", "scaled_blend_ns_per_pixel", "table_frame_p99_ms", "table_frame_ratio",
          "worst_frame_ms", "worst_frame_ms_run_1", "worst_frame_ms_run_2", "worst_frame_ms_run_3",
          "worst_frame_ms_of_3_runs", "message_latency_frames", "peak_rss_mb", "soak_growth_mb",
          "photo_4096_to_face_decode_ms", "photo_4096_face_kept_kb"}) {
        if (results().contains(name)) std::printf("%s %.2f\n", name, results()[name]);
    }
    printStillScreens();
    if (results().contains("peak_rss_mb")) printMemoryCaveat();
}

}  // namespace bench
