// Plays the game from its launch, off screen at 1280 x 720, and prints one "name value" line for each figure.

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/speed/BareFrame.h"
#include "bench/speed/Meters.h"
#include "engine/core/Application.h"
#include "engine/render/Quality.h"
#include "engine/render/Rendering.h"
#include "tests/playtest/Playthrough.h"

namespace {

constexpr int kFramesTimed = 200, kGuestsTimed = 12;
// Memory growth is taken from guest 100 to guest 1000, with a restart every (1000 - 100) / 20 = 45
// guests.
constexpr int kEarlyGuest = 100, kLateGuest = 1000, kRestarts = 20;

// Rounds to two decimals, so 16.6666 prints as 16.67. The flush puts each figure out at once, so
// those already measured survive a later failure.
void Report(std::string_view name, double value) {
    fmt::print("{} {}\n", name, std::round(value * 100) / 100);
    std::fflush(stdout);
}

void DrawOnce() {
    Rendering::DrawFrame();
    Rendering::Finish();
}

// In milliseconds, until whatever the frame draws has really been drawn.
double TimeFrame(Playthrough& game) {
    const double start = SteadyMilliseconds();
    game.Step();
    if (game.host->drawEveryFrame) Rendering::Finish();
    return SteadyMilliseconds() - start;
}

double MedianFrame(Playthrough& game) {
    std::array<double, kFramesTimed> frames;
    for (double& frame : frames) frame = TimeFrame(game);
    std::ranges::sort(frames);
    // Index 100 of 200 sorted times. A few slow frames leave the median alone, where they would
    // shift a mean.
    return frames[kFramesTimed / 2];
}

// The game's frames at one quality, each beside a bare frame, so that a busy machine slows both alike.
double MedianFrameBeside(Playthrough& game, const BareFrame& bare, std::vector<double>& bareFrames) {
    std::array<double, kFramesTimed> frames;
    for (double& frame : frames) {
        const double start = SteadyMilliseconds();
        bare.Draw();
        // The bare frame is finished before the game's frame starts its own clock, so neither time
        // holds work of the other.
        Rendering::Finish();
        bareFrames.push_back(SteadyMilliseconds() - start);
        frame = TimeFrame(game);
    }
    std::ranges::sort(frames);
    return frames[kFramesTimed / 2];
}

// Has to be the first measurement, since its figure counts from the start of the process and would
// take in whatever ran before. It leaves the game at the desk, where the next one waits for a
// guest.
void MeasureLaunch(Playthrough& game) {
    game.Launch();
    DrawOnce();
    Report("first_frame_ms", MillisecondsSinceLaunch());
    game.player.ReachMainMenu();
    DrawOnce();
    game.player.GoToDesk();
}

void MeasureWaitingGuest(Playthrough& game) {
    game.player.AwaitGuest();
    game.RunFor(5);
    const double start = SteadyMilliseconds();
    game.Step(kFramesTimed);
    // The total in milliseconds times 1000, shared among 200 frames: 100 ms in all would be 500
    // microseconds a frame.
    Report("sim_frame_us", (SteadyMilliseconds() - start) * 1000 / kFramesTimed);

    // Stays on through MeasurePassport, whose frames are timed with their drawing, until
    // MeasureReplacements turns it off.
    game.host->drawEveryFrame = true;
    const BareFrame bare(game.host->ScreenSize());
    std::vector<double> bareFrames;
    // Both qualities add their 200 bare frames to this one list, and the median of all 400 divides
    // both ratios.
    bareFrames.reserve(2 * kFramesTimed);
    Quality::SetLevel(Quality::kLow);
    const double low = MedianFrameBeside(game, bare, bareFrames);
    Quality::SetLevel(Quality::kHigh);
    const double high = MedianFrameBeside(game, bare, bareFrames);
    std::ranges::sort(bareFrames);
    const double bareFrame = bareFrames[bareFrames.size() / 2];
    Report("bare_frame_ms", bareFrame);
    Report("frame_low_ms", low);
    Report("frame_low_ratio", low / bareFrame);
    Report("frame_high_ms", high);
    Report("frame_high_ratio", high / bareFrame);
    // The game's frame follows the bare one in each pair, so the last frame drawn is the game's at
    // high quality, and both counts belong to that.
    Report("triangles", Rendering::LastFrame().triangles);
    Report("draw_calls", Rendering::LastFrame().drawCalls);

    const std::uint64_t before = Allocations();
    game.Step(kFramesTimed);
    Report("allocations_per_frame", static_cast<double>(Allocations() - before) / kFramesTimed);
}

void MeasurePassport(Playthrough& game) {
    game.player.OpenCloseUp();
    // The baseline for the passport: what gets reported is how much longer the one frame that
    // takes in the tap lasts than the median frame of the close-up.
    const double usual = MedianFrame(game);
    const Vec2 button = Reachable("Open passport").value();
    // Press and release go straight to the host with no frame between them, so the very next
    // frame, the timed one, receives both.
    game.host->Send(PointerEvent{PointerEvent::Phase::Down, button});
    game.host->Send(PointerEvent{PointerEvent::Phase::Up, button});
    Report("passport_frame_ms", TimeFrame(game) - usual);
    game.AwaitShown("Photo");
    game.player.Tap("Back");
}

// Decides on the guest at the desk, each way in turn, and returns the longest frame until the next guest is there.
double ReplaceGuest(Playthrough& game, int number) {
    constexpr std::string_view kDecisions[] = {"Admit", "Refuse", "Guard"};
    double worst = 0;
    game.player.Undeterred([&] {
        game.player.AwaitGuest();
        // The number picks the decision by its remainder: 0, 1 and 2 give Admit, Refuse and Guard,
        // and 13 gives Refuse again.
        game.player.FocusOn(kDecisions[number % std::size(kDecisions)]);
        game.host->Send(KeyEvent{Key::F, true});
        game.host->Send(KeyEvent{Key::F, false});
        // The test comes after the frame because the key press takes effect only in a frame.
        // Tested first, the guest still at the desk would end the loop before anything was timed.
        // A suspended game ends it too.
        do {
            worst = std::max(worst, TimeFrame(game));
        } while (!IsGuestWaiting() && !Application::IsSuspended());
    });
    return worst;
}

void MeasureReplacements(Playthrough& game) {
    game.host->drawEveryFrame = false;
    double worst = 0;
    for (int guest = 0; guest < kGuestsTimed; ++guest) worst = std::max(worst, ReplaceGuest(game, guest));
    Report("worst_frame_ms", worst);
}

void Restart(Playthrough& game) {
    game.player.GoToDesk();
    game.player.Tap("Pause");
    // An ad may or may not follow the pause. It gets three seconds to suspend the game, and is
    // closed only if it did.
    if (game.Eventually(Application::IsSuspended, 3)) game.player.CloseAd();
    game.player.Tap("Restart");
    game.RunFor(2);
}

// In long frames, of which one for each guest is drawn, or this would take an hour.
void MeasureMemory(Playthrough& game) {
    game.host->frameSeconds = 0.1;
    double early = 0;
    for (int guest = kGuestsTimed + 1; guest <= kLateGuest; ++guest) {
        // True for guests 135, 180 and so on up to 990, which makes the 20 restarts. None falls at
        // or before guest 100, where the early reading is taken.
        if (guest > kEarlyGuest && guest % ((kLateGuest - kEarlyGuest) / kRestarts) == 0) {
            Restart(game);
        }
        ReplaceGuest(game, guest);
        DrawOnce();
        // Only the headless host keeps the log.
        game.host->log.clear();
        // Read after a good many guests rather than at the start, so that what the first hundred
        // load for good does not count as growth.
        if (guest == kEarlyGuest) early = ResidentMegabytes();
    }
    Report("peak_rss_mb", PeakResidentMegabytes());
    Report("rss_growth_mb", ResidentMegabytes() - early);
}

}  // namespace

// The measurements share one game, and each starts where the one before left it, so their order
// matters. A failure in one ends the run with exit code 1, after the figures printed so far.
int main() {
    try {
        Playthrough game({.graphics = true});
        MeasureLaunch(game);
        MeasureWaitingGuest(game);
        MeasurePassport(game);
        MeasureReplacements(game);
        MeasureMemory(game);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
