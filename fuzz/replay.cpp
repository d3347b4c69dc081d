// Runs one fuzz target without libFuzzer, as a test: every file of the seed
// folders given, in name order, then inputs of random bytes from a seeded
// generator, each through the target's LLVMFuzzerTestOneInput. A target
// stops on a finding (fuzzing::fail aborts, a sanitizer ends the process), so
// a finding or a stale expectation fails the test as it would stop the fuzzer.
//
//   replay_<target> [--inputs N] [--seed S] [--max-len L] [--expect-seeds K] FOLDER ...
//   replay_<target> [--seed S] [--max-len L] --only I
//
// Every value is a whole number in digits; a value of another form, or an
// option not listed, is refused with one line and the usage (exit code 2).
// A replay that reads no seed file proves little, so it fails before the
// first input, with one line on stderr, when a folder given does not exist or
// holds no file, when a seed file is a link to nothing, when no seed file is
// given at all, or when it finds other than K seed files (K: the folders'
// files as the build counted them).
// A long replay is judged as the monkey judges the program: the target's
// memory and the time of its inputs must stay flat (Levels, below).
// The input running when the process died is named on stderr: a seed file,
// or the index of a random input, which --only I runs again alone (a target
// that keeps its window from one input to the next may need those before it);
// that run reads no seeds.
#include <algorithm>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/cputime.h"
#include "support/memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Only some targets set themselves up once before the first input.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __sanitizer_set_death_callback(void (*callback)());
#endif

namespace {

// What runs now, kept where a dying process can still write it out.
char current[512] = "no input yet";

void nameCurrent() {
    const char prefix[] = "replay: died on ";
    [[maybe_unused]] auto written = write(STDERR_FILENO, prefix, sizeof prefix - 1);
    written = write(STDERR_FILENO, current, std::strlen(current));
    written = write(STDERR_FILENO, "\n", 1);
}

void onSignal(int signal) {
    nameCurrent();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void run(const std::vector<uint8_t>& input) {
    // Copied to a buffer of its exact size, so that a read past its end is caught.
    std::unique_ptr<uint8_t[]> data(new uint8_t[input.size()]);
    std::copy(input.begin(), input.end(), data.get());
    LLVMFuzzerTestOneInput(data.get(), input.size());
}

const char kUsage[] = "usage: replay [--inputs N] [--seed S] [--max-len L] [--expect-seeds K] FOLDER ...\n"
                      "       replay [--seed S] [--max-len L] --only I\n";

// A command line the replay does not understand: one line on what is wrong, then the usage.
[[noreturn]] void usage(const std::string& why) {
    std::fprintf(stderr, "replay: %s\n%s", why.c_str(), kUsage);
    std::exit(2);
}

// An option's value: a whole number in digits alone, no sign, no exponent.
unsigned long wholeNumber(const std::string& option, const char* text) {
    const char* end = text + std::strlen(text);
    unsigned long value = 0;
    const auto [stop, error] = std::from_chars(text, end, value);
    if (text == end || stop != end || error != std::errc() || value > static_cast<unsigned long>(LONG_MAX))
        usage(option + " takes a whole number, not \"" + text + "\"");
    return value;
}

[[noreturn]] void refuse(const std::string& why) {
    std::fflush(stdout);
    std::fprintf(stderr, "replay: %s\n", why.c_str());
    std::exit(1);
}

struct Seed {
    std::filesystem::path file;
    std::vector<uint8_t> bytes;
};

// Every file of the folders, read, in name order; refused when a folder is
// missing or holds none, when a file cannot be read, or when there are none
// at all.
std::vector<Seed> readSeeds(const std::vector<std::filesystem::path>& folders) {
    std::vector<std::filesystem::path> files;
    for (const auto& folder : folders) {
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error))
            refuse("seed folder " + folder.string() +
                   (std::filesystem::exists(folder, error) ? " is not a folder" : " does not exist"));
        const std::size_t before = files.size();
        for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->is_symlink() && !std::filesystem::exists(entry->path(), error))
                refuse("seed file " + entry->path().string() + " is a link to nothing");
            if (entry->is_regular_file()) files.push_back(entry->path());
        }
        if (error) refuse("cannot read seed folder " + folder.string() + ": " + error.message());
        if (files.size() == before) refuse("seed folder " + folder.string() + " holds no file");
    }
    if (files.empty()) refuse("no seed file to replay: give a seed folder, or --only I to run one random input again");
    std::sort(files.begin(), files.end());
    std::vector<Seed> seeds;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) refuse("cannot read seed file " + file.string());
        seeds.push_back({file, std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {})});
    }
    return seeds;
}

// A long replay's target must level off, as the monkey's program must. After
// the random input at a quarter of them and after the last, its live heap may
// have grown by kGrowthKilobytes at most; and the inputs of the last eighth
// may take kSlowerAtMost times the processor time of those of the eighth from
// the quarter, and kSlackMilliseconds more (a few milliseconds in all, as the
// quickest targets take, are at the mercy of the machine). A target that
// keeps something of every input fails by its memory, one whose inputs grow
// dearer by their time. A replay of fewer than kLeastInputs random inputs is
// not judged, and says so: an eighth of them must hold enough inputs, some
// dear and some cheap, for their times to compare.
class Levels {
public:
    // Over CTest's 2,000 inputs the live heap of every target grew by 102 kB
    // at most, in both builds (by 109 kB at most over 16,000). Left to queue
    // the window system's events (fuzz_guide without
    // fuzzing::deliverPendingEvents), the guide target's grew by 15 MB, and
    // its last eighth took 2.2 to 2.6 times as long as the eighth from the
    // quarter, 3.3 times in a sanitizer build; a healthy target's took up to
    // 1.5 times as long on a busy machine.
    static constexpr long long kGrowthKilobytes = 512;
    static constexpr double kSlowerAtMost = 3;
    static constexpr double kSlackMilliseconds = 100;
    static constexpr long kLeastInputs = 1000;

    explicit Levels(long inputs) : inputs_(inputs) {
        if (inputs_ > 0 && !judged())
            std::printf("memory and time not judged: %ld random inputs are too few (%ld are needed)\n", inputs_,
                        kLeastInputs);
    }

    // After `done` random inputs.
    void after(long done) {
        if (!judged()) return;
        const double now = threadMilliseconds();
        if (done == inputs_ / 4) {
            heapAtQuarter_ = memory::liveHeapBytes() / 1024;
            startedAfterQuarter_ = now;
        } else if (done == inputs_ / 4 + inputs_ / 8) {
            afterQuarter_ = now - startedAfterQuarter_;
        } else if (done == inputs_ - inputs_ / 8) {
            startedLast_ = now;
        } else if (done == inputs_) {
            heapAtEnd_ = memory::liveHeapBytes() / 1024;
            last_ = now - startedLast_;
        }
    }

    // What grew beyond its bound, if anything.
    std::string verdict() const {
        if (!judged()) return {};
        std::printf("live heap %lld kB after random input %ld, %lld kB after %ld; %.0f ms for the eighth from there, "
                    "%.0f ms for the last\n",
                    heapAtQuarter_, inputs_ / 4, heapAtEnd_, inputs_, afterQuarter_, last_);
        if (heapAtEnd_ - heapAtQuarter_ > kGrowthKilobytes)
            return "memory grew by " + std::to_string(heapAtEnd_ - heapAtQuarter_) + " kB from random input " +
                   std::to_string(inputs_ / 4) + " to " + std::to_string(inputs_);
        if (last_ > kSlowerAtMost * afterQuarter_ + kSlackMilliseconds)
            return "the last eighth of the random inputs took " + std::to_string(long(last_)) + " ms, the eighth from " +
                   "a quarter of them " + std::to_string(long(afterQuarter_)) + " ms";
        return {};
    }

private:
    bool judged() const { return inputs_ >= kLeastInputs; }

    long inputs_;
    long long heapAtQuarter_ = 0, heapAtEnd_ = 0;
    double startedAfterQuarter_ = 0, afterQuarter_ = 0, startedLast_ = 0, last_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    long inputs = 2000;
    unsigned long seed = 1;
    long maxLength = 96;
    long only = -1;
    long expectedSeeds = -1;
    std::vector<std::filesystem::path> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&] {
            if (++i >= argc) usage(arg + " takes a whole number, and none follows");
            return wholeNumber(arg, argv[i]);
        };
        if (arg == "--inputs") inputs = long(value());
        else if (arg == "--seed") seed = value();
        else if (arg == "--max-len") maxLength = long(value());
        else if (arg == "--only") only = long(value());
        else if (arg == "--expect-seeds") expectedSeeds = long(value());
        else if (arg.starts_with("-")) usage("no option " + arg);
        else folders.emplace_back(arg);
    }

    std::vector<Seed> seeds;
    if (only < 0) {
        seeds = readSeeds(folders);
        if (expectedSeeds >= 0 && long(seeds.size()) != expectedSeeds)
            refuse("found " + std::to_string(seeds.size()) + " seed files where " + std::to_string(expectedSeeds) +
                   " were expected");
    }

    std::signal(SIGABRT, onSignal);
    std::signal(SIGSEGV, onSignal);
    std::signal(SIGFPE, onSignal);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nameCurrent);
#endif
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);

    for (const Seed& file : seeds) {
        std::snprintf(current, sizeof current, "seed file %s", file.file.c_str());
        run(file.bytes);
    }

    // Every input draws from its own generator, so that one can be run alone.
    long random = 0;
    Levels levels(only < 0 ? inputs : 0);
    for (long i = only < 0 ? 0 : only; i < (only < 0 ? inputs : only + 1); ++i) {
        std::mt19937_64 generator(seed * 1000003 + static_cast<unsigned long>(i));
        std::vector<uint8_t> input(std::uniform_int_distribution<long>(0, maxLength)(generator));
        for (uint8_t& byte : input) byte = static_cast<uint8_t>(generator());
        std::snprintf(current, sizeof current, "random input %ld (again alone: --seed %lu --max-len %ld --only %ld)", i,
                      seed, maxLength, i);
        run(input);
        ++random;
        levels.after(i + 1);
    }
    if (const std::string why = levels.verdict(); !why.empty()) refuse(why);
    std::printf("replayed %zu seed files and %ld random inputs\n", seeds.size(), random);
    return 0;
}
