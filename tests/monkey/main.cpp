// scripts/monkey: a long monkey run. Prints events per second, and for a
// failure the seed and the shortest event list that reproduces it.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "monkey/Monkey.h"

namespace {

constexpr const char* kUsage =
    "usage: boxi_monkey_run [--seeds N] [--events M] [--first SEED]\n"
    "  --seeds N     how many seeds to walk, each with the normal and the failing platform (8)\n"
    "  --events M    events in each walk (20000)\n"
    "  --first SEED  the first seed; the others follow it (1)\n";

// A whole decimal number, or nothing.
std::optional<std::uint64_t> Number(const char* text)
{
    std::uint64_t value = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    if (text == end || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace

int main(int argc, char** argv)
{
    int seeds = 8;
    int events = 20000;
    std::uint64_t first = 1;
    // A flag it does not know, or a value that is not a number, stops the
    // run: a misspelt flag must not walk the default seeds and pass.
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (flag != "--seeds" && flag != "--events" && flag != "--first") {
            std::fprintf(stderr, "boxi_monkey_run: unknown argument: %s (--help lists the flags)\n", flag.c_str());
            return 2;
        }
        if (i + 1 == argc) {
            std::fprintf(stderr, "boxi_monkey_run: %s needs a number\n", flag.c_str());
            return 2;
        }
        const std::optional<std::uint64_t> value = Number(argv[i + 1]);
        if (flag == "--first" ? !value : !value || *value < 1 || *value > 1000000000) {
            std::fprintf(stderr, "boxi_monkey_run: %s needs a whole number%s, not \"%s\"\n", flag.c_str(),
                         flag == "--first" ? "" : " from 1 to 1000000000", argv[i + 1]);
            return 2;
        }
        if (flag == "--seeds")
            seeds = static_cast<int>(*value);
        else if (flag == "--events")
            events = static_cast<int>(*value);
        else
            first = *value;
        ++i;
    }
    int failures = 0;
    long total = 0;
    auto start = std::chrono::steady_clock::now();
    for (int s = 0; s < seeds; ++s) {
        std::uint64_t seed = first + static_cast<std::uint64_t>(s);
        for (bool fail_calls : {false, true}) {
            auto outcome = boxi::monkey::RandomWalk({.seed = seed, .events = events, .fail_platform_calls = fail_calls});
            total += outcome.performed;
            if (!outcome.failure)
                continue;
            ++failures;
            std::printf("seed %llu%s: %s after %d events\n", static_cast<unsigned long long>(seed),
                        fail_calls ? " (failing platform calls)" : "", outcome.failure->c_str(), outcome.performed);
            // The program's last steps, then the shortest event list: shrinking
            // a long walk takes a while, so the failure is out first.
            const size_t shown = std::min<size_t>(outcome.journal.size(), 20);
            std::printf("  last steps:");
            for (size_t i = outcome.journal.size() - shown; i < outcome.journal.size(); ++i)
                std::printf(" [%s]", outcome.journal[i].c_str());
            std::printf("\n  last events:\n");
            const size_t events_shown = std::min<size_t>(outcome.events.size(), 10);
            for (size_t i = outcome.events.size() - events_shown; i < outcome.events.size(); ++i)
                std::printf("    %s\n", outcome.events[i].Describe().c_str());
            std::printf("  shortest events found:\n");
            std::fflush(stdout);
            for (const auto& event : boxi::monkey::Shrink(outcome.events, fail_calls))
                std::printf("    %s\n", event.Describe().c_str());
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld events in %.1f s: %.0f events per second\n", total, seconds, total / seconds);
    std::printf("%d passed, %d failed\n", seeds * 2 - failures, failures);
    return failures == 0 ? 0 : 1;
}
