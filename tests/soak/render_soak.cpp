// Many renders of varied panels in one process through the panel layer, as the
// command-line renderer draws them: the resident memory must stay flat after the
// warm-up (and, in the sanitizer build, LeakSanitizer finds nothing lost at exit).
//
// Usage: render_soak [RENDERS [SEED]]   (defaults 3000 and 1; ORVANE_SOAK_SEED also sets the seed)
// Exit status 0 when flat, 1 when the memory grew by 5 MB or more, 2 on bad arguments.
// SIGINT or SIGTERM ends a long run early, after the render under way, as a run of
// that many renders: its figures are printed and LeakSanitizer checks at exit.

#include "panel/headless_panel.h"
#include "support/random_panel_text.h"
#include "support/resident_memory.h"

#include <chrono>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr long kDefaultRenders = 3000;
// Every this many renders the panel starts afresh, as a new run of the tool does.
constexpr long kFreshPanelEvery = 1000;
// The log tells the resident memory every this many renders.
constexpr long kReportEvery = 10000;

volatile std::sig_atomic_t gStopAsked = 0;
void AskStop(int) { gStopAsked = 1; }

bool ReadCount(const char* text, unsigned long long& value)
{
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv)
{
    unsigned long long renders = kDefaultRenders;
    unsigned long long seed = 1;
    if (const char* fromEnvironment = std::getenv("ORVANE_SOAK_SEED");
        fromEnvironment && !ReadCount(fromEnvironment, seed))
        return 2;
    if ((argc > 1 && !ReadCount(argv[1], renders)) || (argc > 2 && !ReadCount(argv[2], seed)) || argc > 3 ||
        renders == 0) {
        std::fprintf(stderr, "Usage: render_soak [RENDERS [SEED]]\n");
        return 2;
    }
    std::printf("render_soak: %llu renders, seed %llu\n", renders, seed);
    std::fflush(stdout);

    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    TRandomPanelText texts(random);
    auto panel = std::make_unique<THeadlessPanel>();
    const unsigned long long warmUp = std::min<unsigned long long>(renders / 10, 1000);
    std::int64_t afterWarmUp = ResidentBytes();
    long faults = 0;
    long animations = 0;
    const auto started = std::chrono::steady_clock::now();
    std::signal(SIGINT, AskStop);
    std::signal(SIGTERM, AskStop);
    for (unsigned long long render = 0; render < renders; ++render) {
        if (gStopAsked) {
            std::printf("render_soak: stopped by a signal after %llu renders\n", render);
            renders = render;
            break;
        }
        if (render > 0 && render % kFreshPanelEvery == 0)
            panel = std::make_unique<THeadlessPanel>();
        // Now and then the defaults again, so that most panels still draw a surface.
        const TGivenTexts given =
            std::bernoulli_distribution(0.1)(random) ? DefaultGivenTexts() : RandomGivenTexts(random, texts, 0.05);
        if (!panel->Apply(given).empty())
            ++faults;
        const bool animate = std::bernoulli_distribution(0.02)(random);
        animations += animate ? 1 : 0;
        if (!panel->Run(animate, {}).FaultMessage.empty())
            ++faults;
        if (render + 1 == warmUp)
            afterWarmUp = ResidentBytes();
        if ((render + 1) % kReportEvery == 0) {
            std::printf("render_soak: %llu renders, resident memory %.2f MB\n", render + 1,
                        ResidentBytes() / 1048576.0);
            std::fflush(stdout);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const std::int64_t atEnd = ResidentBytes();
    const std::int64_t growth = atEnd - afterWarmUp;
    std::printf("render_soak: %llu renders (%ld animations, %ld faults) in %.1f s\n", renders, animations, faults,
                seconds);
    std::printf(
        "render_soak: resident memory after %llu renders of warm-up %.2f MB, at the end %.2f MB, growth %.2f MB\n",
        warmUp, afterWarmUp / 1048576.0, atEnd / 1048576.0, growth / 1048576.0);
    if (kFreedMemoryQuarantined) {
        std::printf("render_soak: AddressSanitizer holds freed memory back; LeakSanitizer checks at exit\n");
        return 0;
    }
    if (growth >= kFlatGrowthBytes) {
        std::printf("render_soak: the memory grew by 5 MB or more after the warm-up (seed %llu)\n", seed);
        return 1;
    }
    return 0;
}
