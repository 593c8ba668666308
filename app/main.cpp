#include <cstdio>
#include <exception>

#include "app/LaunchOptions.h"
#include "engine/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Signals.h"
#include "engine/host/WindowHost.h"
#include "platform/Endpoints.h"
#include "scenes/Catalogue.h"

namespace {

constexpr const char* kProduct = "Hotel Tollmere";

// The libraries that the program loads take a good part of a tenth of a second to start, and until the handlers are in
// place a signal has its default action. The entries of this table run before any library's own start.
void InstallSignalsFirst(int, char**, char**) { Signals::Install(); }
[[gnu::section(".preinit_array"), gnu::used]] void (*const kFirstOfAll)(int, char**, char**) = InstallSignalsFirst;

void Play(const LaunchOptions& options) {
    WindowHost host({"TamselGames", kProduct, options.size, options.dataFolder, options.seed});
    Runtime runtime(host);
    if (!options.backend.empty()) platform::Endpoints::Current().UseBackend(options.backend);
    scenes::RegisterAll();
    SceneManager::Load(options.scene);
    while (runtime.Frame()) {
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto parsed = ParseLaunchOptions(argc, argv);
        if (const int* status = std::get_if<int>(&parsed)) return *status;
        Play(std::get<LaunchOptions>(parsed));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        WindowHost::ShowFailure(kProduct, failure.what());
        return 1;
    }
}
