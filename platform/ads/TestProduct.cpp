/*
 * Holds a fixed catalogue of invented products and hands them out in table order, starting over
 * after the last. The position is kept per run, so a new run begins with the first product again.
 */
#include "platform/ads/TestProduct.h"

#include "engine/core/PerRun.h"

namespace platform {
namespace {

constexpr TestProduct kProducts[] = {
    {"Cloudhopple", "Weekends away, without the wait.", "Find a flight", Icon("airplane"), Rgb(0x2f9be8),
     Rgb(0x3b3fbf)},
    {"Pebblebrew", "Slow coffee for fast mornings.", "Order a cup", Icon("coffee"), Rgb(0xd9803a), Rgb(0x6e3320)},
    {"Fernwhistle", "Your plants will thank you.", "Start growing", Icon("flower"), Rgb(0x3bb273), Rgb(0x11605a)},
    {"Tuneloaf", "Fresh music, baked daily.", "Listen now", Icon("headphones"), Rgb(0xb357e6), Rgb(0x47239c)},
    {"Slicewheel", "Hot pizza on two wheels.", "See the menu", Icon("pizza"), Rgb(0xf2703c), Rgb(0xb01e3c)},
    {"Pawcelet", "A box of treats for every good dog.", "Fetch a box", Icon("paw"), Rgb(0xee5f92), Rgb(0x8a2466)},
    {"Mossway", "Quiet trails, close to home.", "Take a walk", Icon("image-filter-hdr"), Rgb(0x22aab5), Rgb(0x174a7c)},
};

struct Rotation {
    std::size_t shown = 0;
};

}  // namespace

// The counter rises after it is read: the first call gives entry 0, and with seven entries the
// eighth call gives 7 % 7 = 0 again.
const TestProduct& TestProduct::Next() { return kProducts[PerRun<Rotation>().shown++ % std::size(kProducts)]; }

}  // namespace platform
