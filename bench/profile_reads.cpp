// Reading a strum file key by key, as the strum reader does at start-up: how long the first read
// (which parses the file) and the later reads (from the parsed copy) take.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "base/PrivateProfile.h"

using namespace tonevane;
using Clock = std::chrono::steady_clock;

// Builds a made-up strum file in a temporary folder of its own, times one lookup, then ten passes
// over the same keys, and prints the figures twice: as sentences and as name=value pairs.
int main() {
    // mkdtemp overwrites the six X's in place, so this has to be a writable array.
    char folder[] = "/tmp/tonevane-bench-XXXXXX";
    if (!::mkdtemp(folder)) return 1;
    const std::string file = std::string(folder) + "/STRUM.INI";
    const int sections = 22, keys = 64;
    std::string text;
    for (int s = 1; s <= sections; ++s) {
        text += "[Strum " + std::to_string(s) + "]\n";
        for (int k = 1; k <= keys; ++k) {
            // Key 10, for example, becomes "10= 6 480 110": 70 % 64, 48 * 10 and 100 + 10.
            text += std::to_string(k) + "= " + std::to_string(k * 7 % 64) + " " +
                    std::to_string(48 * k) + " " + std::to_string(100 + k % 28) + "\n";
        }
    }
    WriteFileAtomically(file, text);

    auto t0 = Clock::now();
    long sum = GetPrivateProfileInt("Strum 1", " 1", 0, file);
    auto t1 = Clock::now();
    int reads = 0;
    for (int pass = 0; pass < 10; ++pass) {
        for (int s = 1; s <= sections; ++s) {
            for (int k = 1; k <= keys; ++k) {
                // The time per read includes building both name strings. The sum is printed at the
                // end, so the results count as used.
                sum += GetPrivateProfileInt("Strum " + std::to_string(s), " " + std::to_string(k),
                                            0, file);
                ++reads;
            }
        }
    }
    auto t2 = Clock::now();
    // rmdir removes only an empty folder, so the file goes first.
    std::remove(file.c_str());
    ::rmdir(folder);

    const double firstUs = std::chrono::duration<double, std::micro>(t1 - t0).count();
    // Divides by 10 * 22 * 64 = 14080 reads.
    const double laterUs = std::chrono::duration<double, std::micro>(t2 - t1).count() / reads;
    std::printf("file: %d sections x %d keys, %zu bytes\n", sections, keys, text.size());
    std::printf("first read (parses the file): %.1f us\n", firstUs);
    std::printf("later reads: %.2f us each over %d reads (checksum %ld)\n", laterUs, reads, sum);
    std::printf("first_read_us=%.1f later_read_us=%.2f\n", firstUs, laterUs);
    return 0;
}
