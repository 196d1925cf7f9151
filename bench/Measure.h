#pragma once

#include <string>
#include <vector>

namespace bench {

/// Times on the wall clock, or, for a machine that is busy with other work, on this thread's CPU clock.
class Stopwatch {
public:
    static inline bool useCpuTime = false;

    /// The milliseconds since the last lap.
    double lap();

private:
    static double now();

    double start_ = now();
};

/// `share` is 0.5 for the median.
double percentile(std::vector<double> values, double share);

/// Of the whole process, the local server included, so they are upper bounds for the client.
double residentMegabytes();
double peakResidentMegabytes();

void report(const std::string& name, double value);
/// What was reported, a "name value" to a line.
void printReport();

}  // namespace bench
