/*
 * Pins down what happens when the list of subscribers changes while an event is being raised. The
 * typed test runs the same rules on the plain and the shared event, with handlers that
 * unsubscribe, destroy and subscribe in mid-raise. The last test lets several threads do this to
 * one shared event at once, then joins them and counts what is left.
 */
#include "engine/core/Event.h"

#include <atomic>
#include <latch>
#include <thread>

#include "engine/core/SharedEvent.h"
#include "tests/support/RunTest.h"

namespace {

using testing::ElementsAre;

template <class EventType>
class Listener : public Component {
public:
    // Has to be set before HearOnce is called, which unsubscribes through it.
    EventType* event = nullptr;
    int heard = 0;

    void Hear(int amount) { heard += amount; }
    void HearOnce() {
        ++heard;
        event->Unsubscribe(*this, &Listener::HearOnce);
    }
};

// The rules are those of both kinds of event.
template <class EventType>
class Events : public RunTest {};
using Kinds = testing::Types<Event<int>, SharedEvent<int>>;
TYPED_TEST_SUITE(Events, Kinds);

TYPED_TEST(Events, ARaiseCallsTheListItBeganWithExceptTheDestroyed) {
    using Listener = Listener<TypeParam>;
    TypeParam event;
    Listener &leaver = Object::Create("").Add<Listener>(), &removed = Object::Create("").Add<Listener>(),
             &doomed = Object::Create("").Add<Listener>(), &newcomer = Object::Create("").Add<Listener>();
    leaver.event = &event;
    event.Subscribe(leaver, &Listener::HearOnce);
    // Runs second in the first raise. The removed listener still hears 1, the doomed one nothing,
    // and the newcomer has to wait for the next raise, where its two subscriptions bring 10 each,
    // hence 20.
    const Subscription meddler = event.Subscribe([&](int) {
        event.Unsubscribe(removed, &Listener::Hear);
        doomed.Owner().DestroyNow();
        event.Subscribe(newcomer, &Listener::Hear);
        event.Subscribe(newcomer, &Listener::Hear);
    });
    event.Subscribe(removed, &Listener::Hear);
    event.Subscribe(doomed, &Listener::Hear);

    event.Raise(1);
    event.Unsubscribe(meddler);
    event.Raise(10);
    EXPECT_THAT((std::array{leaver.heard, removed.heard, doomed.heard, newcomer.heard}), ElementsAre(1, 1, 0, 20));
    EXPECT_EQ(event.SubscriberCount(), 2);
}

// Threads that subscribe, unsubscribe and raise all at once: no change is lost and no raise walks a freed list, as the
// sanitizers tell. Each thread's own handlers show how many of its changes stand.
TEST(SharedEvents, ThreadsThatChangeAndRaiseAtOnceLoseNothing) {
    constexpr int kThreads = 4, kRounds = 300;
    SharedEvent<int> event;
    std::array<std::atomic<int>, kThreads> heard{};
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            // Holds each thread until all have arrived, so that their rounds overlap.
            start.arrive_and_wait();
            std::vector<Subscription> kept;
            for (int round = 0; round < kRounds; ++round) {
                kept.push_back(event.Subscribe([&, thread](int amount) { heard[thread] += amount; }));
                const Subscription passing = event.Subscribe([](int) {});
                // Raising 0 walks the list under contention but leaves the sums alone, so the
                // raise of 1 after the joins counts the surviving handlers.
                event.Raise(0);
                event.Unsubscribe(passing);
                // One subscription is kept a round, so the round is also its index. Rounds 0, 3
                // and so on to 297 drop theirs: 100 of 300, which leaves 200 a thread and 800 in
                // all. The expected count needs kRounds to be a multiple of 3.
                if (round % 3 == 0) event.Unsubscribe(kept[round]);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    event.Raise(1);
    EXPECT_EQ(event.SubscriberCount(), kThreads * (kRounds - kRounds / 3));
    for (const std::atomic<int>& count : heard) EXPECT_EQ(count, kRounds - kRounds / 3);
}

}  // namespace
