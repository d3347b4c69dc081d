// Runs one fuzz target without libFuzzer, as a test: every file of the seed
// folders given, in name order, then inputs of random bytes from a seeded
// generator, each through the target's LLVMFuzzerTestOneInput. A target
// stops on a finding (fuzzing::fail aborts, a sanitizer ends the process), so
// a finding or a stale expectation fails the test as it would stop the fuzzer.
//
//   replay_<target> [--inputs N] [--seed S] [--max-len L] [--expect-seeds K] [--unjudged]
//                   [--inject-growth] [--inject-slowness] FOLDER ...
//   replay_<target> [--seed S] [--max-len L] --only I
//
// Every value is a whole number in digits (--max-len up to kLongestInput); a
// value of another form, an option not listed, or one that the run would
// leave unused, is refused with one line and the usage (exit code 2).
// A replay that reads no seed file proves little, so it fails before the
// first input, with one line on stderr, when a folder given does not exist or
// holds no file, when a seed file is a link to nothing, when no seed file is
// given at all, or when it finds other than K seed files (K: the folders'
// files as the build counted them).
// A replay is judged as the monkey judges the program: the target's memory
// and the time of its inputs must stay flat (Levels, below). One too short to
// be judged fails before its first input, unless --unjudged asks for a run
// without the verdicts, as a quick run by hand may; so a replay's exit code
// alone is its verdict. --inject-growth and --inject-slowness put in the
// faults that the verdicts exist for, to show that they fail.
// The input running when the process died is named on stderr: a seed file,
// or the index of a random input, which --only I runs again alone (a target
// that keeps its window from one input to the next may need those before it);
// that run reads no seeds, and one input has no memory or time to compare.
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
#include <initializer_list>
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

const char kUsage[] =
    "usage: replay [--inputs N] [--seed S] [--max-len L] [--expect-seeds K] [--unjudged]\n"
    "              [--inject-growth] [--inject-slowness] FOLDER ...\n"
    "       replay [--seed S] [--max-len L] --only I\n";

// The longest random input --max-len allows, in bytes: far beyond any
// target's, and every input is made in memory.
constexpr long kLongestInput = 1 << 20;

// A command line the replay does not understand: one line on what is wrong, then the usage.
[[noreturn]] void usage(const std::string& why) {
    std::fprintf(stderr, "replay: %s\n%s", why.c_str(), kUsage);
    std::exit(2);
}

// An option's value: a whole number in digits alone, no sign, no exponent,
// up to `most`.
long wholeNumber(const std::string& option, const char* text, long most = LONG_MAX) {
    const char* end = text + std::strlen(text);
    unsigned long value = 0;
    const auto [stop, error] = std::from_chars(text, end, value);
    if (text == end || stop != end || error != std::errc() || value > static_cast<unsigned long>(most))
        usage(option + " takes a whole number" + (most < LONG_MAX ? " from 0 to " + std::to_string(most) : "") +
              ", not \"" + text + "\"");
    return long(value);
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
// may take kSlowerAtMost times the processor time of those of the first
// eighth, and kSlackMilliseconds more. A target that keeps something of every
// input fails by its memory, one whose inputs grow dearer by their time. The
// time is compared with the first eighth, not with one from the quarter:
// where each input costs more by what all before it left (a queue that every
// input lengthens and walks), the last eighth takes up to 15 times as long as
// the first, but less than 3 times as long as the eighth from the quarter. A
// replay of fewer than kLeastInputs random inputs cannot be judged (an eighth
// of them must hold enough inputs, some dear and some cheap, for their times
// to compare) and is refused before its first input, unless the command asks
// for a run without the verdicts (--unjudged).
class Levels {
public:
    // The memory bound is well beyond the most a healthy target grew by over
    // CTest's 2,000 inputs, and the time bound beyond the slowest healthy
    // last eighth, beside busy loops that start and stop
    // (tools/changing-load); the figures are in TESTING.md, "The replay's
    // verdicts". A target left to queue the window system's events (the
    // guide target without fuzzing::deliverPendingEvents) fails both.
    static constexpr long long kGrowthKilobytes = 512;
    static constexpr double kSlowerAtMost = 3;
    static constexpr double kSlackMilliseconds = 1;
    static constexpr long kLeastInputs = 1000;

    // Before the first random input, at the thread's time `now`.
    Levels(long inputs, double now) : inputs_(inputs), startedFirst_(now) {}

    static bool enough(long inputs) { return inputs >= kLeastInputs; }

    // After `done` random inputs, at the thread's time `now`.
    void after(long done, double now) {
        if (done == inputs_ / 8) {
            first_ = now - startedFirst_;
        } else if (done == inputs_ / 4) {
            heapAtQuarter_ = memory::liveHeapBytes() / 1024;
        } else if (done == inputs_ - inputs_ / 8) {
            startedLast_ = now;
        } else if (done == inputs_) {
            last_ = now - startedLast_;
            heapAtEnd_ = memory::liveHeapBytes() / 1024;
        }
    }

    // What grew beyond its bound, if anything.
    std::string verdict() const {
        std::printf("live heap %lld kB after random input %ld, %lld kB after %ld; %.1f ms for the first eighth of the "
                    "random inputs, %.1f ms for the last\n",
                    heapAtQuarter_, inputs_ / 4, heapAtEnd_, inputs_, first_, last_);
        if (heapAtEnd_ - heapAtQuarter_ > kGrowthKilobytes)
            return "memory grew by " + std::to_string(heapAtEnd_ - heapAtQuarter_) + " kB from random input " +
                   std::to_string(inputs_ / 4) + " to " + std::to_string(inputs_);
        if (last_ > kSlowerAtMost * first_ + kSlackMilliseconds)
            return "the last eighth of the random inputs took " + milliseconds(last_) + ", the first " +
                   milliseconds(first_);
        return {};
    }

private:
    static std::string milliseconds(double ms) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f ms", ms);
        return text;
    }

    long inputs_;
    long long heapAtQuarter_ = 0, heapAtEnd_ = 0;
    double startedFirst_, first_ = 0, startedLast_ = 0, last_ = 0;
};

// Faults put in on purpose, to show that the verdicts see them. Growth
// (--inject-growth): a kilobyte kept at every random input, by nothing that is
// ever freed. Slowness (--inject-slowness): after random input i of N, the
// replay spends kSlowness × (i + 1) / N times the processor time that a turn
// of the first eighth took on average (of those done, while that eighth
// runs), as if each input walked a queue that every input lengthens (what
// it does to the last eighth: MEASUREMENTS.md, "Fuzz replays").
// A turn is all that the verdict measures of an input but the time put in:
// from the end of the turn before, the making of the input and the clock's
// own reads included, and the spin's last read, which ends past the time put
// in. So a load that stretches the first eighth's turns (3 to 5 times,
// beside busy loops that start and stop) stretches what is put in after the
// last eighth's alike, and whatever the load, the first eighth takes at most
// about 1 + kSlowness / 8 times its turns' own time, the last at least
// kSlowness × 15 / 16 times that: over 5 times the first, where the verdict
// allows 3 and 1 ms. The clock's reads must count in the yardstick: they
// are system calls, which such a load makes many times dearer, and they
// count in the verdict's eighths.
struct Kept {
    const Kept* previous;
    char bytes[1024 - sizeof(const Kept*)];
};
const Kept* kept = nullptr;

constexpr double kSlowness = 20;

// Uses the processor until the thread's time reaches `until`; returns the
// time it stopped at.
double spinUntil(double until) {
    for (;;)
        if (const double now = threadMilliseconds(); now >= until) return now;
}

}  // namespace

int main(int argc, char** argv) {
    long inputs = 2000;
    unsigned long seed = 1;
    long maxLength = 96;
    long only = -1;
    long expectedSeeds = -1;
    bool unjudged = false, growth = false, slowness = false;
    std::vector<std::string> given;  // the options on the command line
    std::vector<std::filesystem::path> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&](long most = LONG_MAX) {
            if (++i >= argc) usage(arg + " takes a whole number, and none follows");
            return wholeNumber(arg, argv[i], most);
        };
        if (arg == "--inputs") inputs = value();
        else if (arg == "--seed") seed = static_cast<unsigned long>(value());
        else if (arg == "--max-len") maxLength = value(kLongestInput);
        else if (arg == "--only") only = value();
        else if (arg == "--expect-seeds") expectedSeeds = value();
        else if (arg == "--unjudged") unjudged = true;
        else if (arg == "--inject-growth") growth = true;
        else if (arg == "--inject-slowness") slowness = true;
        else if (arg.starts_with("-")) usage("no option " + arg);
        else folders.emplace_back(arg);
        if (arg.starts_with("-")) given.push_back(arg);
    }
    // What a run of one input alone, or a run without verdicts, would leave unused.
    const auto refuseWith = [&](const std::string& mode, std::initializer_list<const char*> unused) {
        for (const char* option : unused)
            if (std::find(given.begin(), given.end(), option) != given.end())
                usage(mode + " takes no " + option);
    };
    if (only >= 0) {
        if (!folders.empty())
            usage("--only runs one random input alone and reads no seed folder, not " + folders.front().string());
        refuseWith("--only", {"--inputs", "--expect-seeds", "--inject-growth", "--inject-slowness"});
    }
    if (unjudged) refuseWith("--unjudged", {"--inject-growth", "--inject-slowness"});

    std::vector<Seed> seeds;
    if (only < 0) {
        seeds = readSeeds(folders);
        if (expectedSeeds >= 0 && long(seeds.size()) != expectedSeeds)
            refuse("found " + std::to_string(seeds.size()) + " seed files where " + std::to_string(expectedSeeds) +
                   " were expected");
        // A run that cannot judge memory and time fails, unless asked for.
        if (unjudged)
            std::printf("memory and time not judged: --unjudged\n");
        else if (!Levels::enough(inputs))
            refuse("memory and time not judged: " +
                   (inputs ? std::to_string(inputs) + " random inputs are too few" : std::string("no random inputs")) +
                   " (" + std::to_string(Levels::kLeastInputs) + " are needed; --unjudged runs without them)");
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
    const bool judged = only < 0 && !unjudged;
    const long first = only < 0 ? 0 : only, end = only < 0 ? inputs : only + 1;
    // The thread's time when the turn of the last input ended: each input's
    // turn runs from there to the end of its own, so the turns add up to
    // all that the verdict measures.
    double turnEnded = threadMilliseconds();
    Levels levels(inputs, turnEnded);
    // The time of the turns of the first eighth, slowness put in left out.
    const long firstEighth = std::max(inputs / 8, 1L);
    double firstEighthTime = 0;
    for (long i = first; i < end; ++i) {
        const double started = turnEnded;
        std::mt19937_64 generator(seed * 1000003 + static_cast<unsigned long>(i));
        std::vector<uint8_t> input(std::uniform_int_distribution<long>(0, maxLength)(generator));
        for (uint8_t& byte : input) byte = static_cast<uint8_t>(generator());
        std::snprintf(current, sizeof current, "random input %ld (again alone: --seed %lu --max-len %ld --only %ld)", i,
                      seed, maxLength, i);
        run(input);
        turnEnded = threadMilliseconds();
        if (growth) kept = new Kept{kept, {1}};
        double putIn = 0;
        if (slowness && i > 0) {
            const double perInput = firstEighthTime / double(std::min(i, firstEighth));
            putIn = perInput * kSlowness * double(i + 1) / double(inputs);
            turnEnded = spinUntil(turnEnded + putIn);
        }
        if (i < firstEighth) firstEighthTime += turnEnded - started - putIn;
        if (judged) levels.after(i + 1, turnEnded);
    }
    if (judged)
        if (const std::string why = levels.verdict(); !why.empty()) refuse(why);
    std::printf("replayed %zu seed files and %ld random inputs\n", seeds.size(), end - first);
    return 0;
}
