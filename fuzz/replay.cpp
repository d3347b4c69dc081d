// Runs one fuzz target without libFuzzer, as a test: every file of the seed
// folders given, in name order, then inputs of random bytes from a seeded
// generator, each through the target's LLVMFuzzerTestOneInput. A target
// stops on a finding (fuzzing::fail aborts, a sanitizer ends the process), so
// a finding or a stale expectation fails the test as it would stop the fuzzer.
//
//   replay_<target> [--inputs N] [--seed S] [--max-len L] [--expect-seeds K] FOLDER ...
//   replay_<target> [--seed S] [--max-len L] --only I
//
// A replay that reads no seed file proves little, so it fails before the
// first input, with one line on stderr, when a folder given does not exist or
// holds no file, when no seed file is given at all, or when it finds other
// than K seed files (K: the folders' files as the build counted them).
// The input running when the process died is named on stderr: a seed file,
// or the index of a random input, which --only I runs again alone (a target
// that keeps its window from one input to the next may need those before it);
// that run reads no seeds.
#include <algorithm>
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

[[noreturn]] void usage() {
    std::fprintf(stderr, "usage: replay [--inputs N] [--seed S] [--max-len L] [--expect-seeds K] FOLDER ...\n"
                         "       replay [--seed S] [--max-len L] --only I\n");
    std::exit(2);
}

[[noreturn]] void refuse(const std::string& why) {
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
             entry.increment(error))
            if (entry->is_regular_file()) files.push_back(entry->path());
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
            if (++i >= argc) usage();
            return std::strtol(argv[i], nullptr, 10);
        };
        if (arg == "--inputs") inputs = value();
        else if (arg == "--seed") seed = static_cast<unsigned long>(value());
        else if (arg == "--max-len") maxLength = value();
        else if (arg == "--only") only = value();
        else if (arg == "--expect-seeds") expectedSeeds = value();
        else if (arg.starts_with("--")) usage();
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
    for (long i = only < 0 ? 0 : only; i < (only < 0 ? inputs : only + 1); ++i) {
        std::mt19937_64 generator(seed * 1000003 + static_cast<unsigned long>(i));
        std::vector<uint8_t> input(std::uniform_int_distribution<long>(0, maxLength)(generator));
        for (uint8_t& byte : input) byte = static_cast<uint8_t>(generator());
        std::snprintf(current, sizeof current, "random input %ld (again alone: --seed %lu --max-len %ld --only %ld)", i,
                      seed, maxLength, i);
        run(input);
        ++random;
    }
    std::printf("replayed %zu seed files and %ld random inputs\n", seeds.size(), random);
    return 0;
}
