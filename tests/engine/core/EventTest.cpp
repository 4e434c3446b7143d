/*
 * Exercises the event type: handler order, removal by identity, and changes to the subscriber list
 * while a raise is walking it. A subscription is keyed by an address, with either a member
 * function or a callable attached. The raise tests record calls in a vector or counter, so both
 * the order and the absence of a call can be compared. The last test covers Sender, the value
 * passed as the origin of an event.
 */
#include "engine/core/Event.h"
#include "engine/core/Sender.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
struct Handler {
    std::vector<int>* order;
    int id;
    void on(int) { order->push_back(id); }
};
}  // namespace

TEST(Events, HandlersRunInSubscriptionOrderAndUnsubscribeByIdentity) {
    Event<int> e;
    std::vector<int> order;
    Handler a{&order, 1}, b{&order, 2}, c{&order, 3};
    e.subscribe(&a, &Handler::on);
    e.subscribe(&b, &Handler::on);
    e.subscribe(&c, &Handler::on);
    e.raise(0);
    e.unsubscribe(&b, &Handler::on);
    e.raise(0);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1, 3}));
}

TEST(Events, SubscribingAndUnsubscribingDuringARaiseIsSafe) {
    Event<> e;
    std::vector<std::string> calls;
    // The addresses of these ints are the subscription keys; their values are never read.
    int token1 = 0, token2 = 0, token3 = 0;
    e.subscribe(&token1, [&] {
        calls.push_back("first");
        // token2 has not had its turn yet, so removing it cancels its call in this same raise. The
        // handler added next waits for the following raise.
        e.unsubscribe(&token2);
        e.subscribe(&token3, [&] { calls.push_back("late"); });
    });
    e.subscribe(&token2, [&] { calls.push_back("second"); });
    e.raise();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    calls.clear();
    e.unsubscribe(&token1);
    e.raise();
    EXPECT_EQ(calls, std::vector<std::string>{"late"});
}

// Small captures live inside the handler itself, so a handler that outlives its own removal, or whose
// storage moves while it runs, reads freed memory (the sanitizer build reports it).
TEST(Events, AHandlerMayUnsubscribeItselfAndSubscribeOthersWhileItRuns) {
    Event<> e;
    std::vector<int> calls;
    int self = 0;
    auto only = std::make_shared<int>(7);
    e.subscribe(&self, [&e, &self, only = std::move(only)] {
        e.unsubscribe(&self);
        EXPECT_EQ(*only, 7);
    });
    // Static, so the lambda below can use the array without capturing it and stays at two
    // references.
    static int tokens[16];
    int grower = 0;
    // Two references: small enough to sit inside the handler's own storage.
    e.subscribe(&grower, [&e, &calls] {
        for (int& t : tokens) e.subscribe(&t, [&calls] { calls.push_back(1); });
        calls.push_back(16);
    });
    e.raise();
    EXPECT_EQ(calls, std::vector<int>{16});
    calls.clear();
    // With the grower gone, the second raise runs the sixteen added handlers and adds no more.
    e.unsubscribe(&grower);
    e.raise();
    EXPECT_EQ(calls, std::vector<int>(16, 1));
}

TEST(Events, ClearingDuringARaiseStopsTheRestOfIt) {
    Event<> e;
    int a = 0, b = 0, calls = 0;
    e.subscribe(&a, [&e, &calls] {
        ++calls;
        // The handler for b comes later in the same raise and is dropped, which leaves the count
        // at 1.
        e.clear();
    });
    e.subscribe(&b, [&calls] { ++calls; });
    e.raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(e.hasSubscribers());
}

TEST(Events, ARaiseWithNoSubscriberDoesNothing) {
    Event<const Sender&, const EventArgs&> e;
    EXPECT_FALSE(e.hasSubscribers());
    e.raise(Sender("Play"), EventArgs::empty());
    int token = 0;
    e.subscribe(&token, [](const Sender&, const EventArgs&) {});
    EXPECT_TRUE(e.hasSubscribers());
    e.unsubscribe(&token);
    EXPECT_FALSE(e.hasSubscribers());
}

TEST(Events, SenderTextNamesTheTextTheNumberOrTheObject) {
    TestRuntime rt;
    GameObject* button = rt.make("PlayButton");
    EXPECT_EQ(Sender().text(), "");
    EXPECT_EQ(Sender("Click").text(), "Click");
    EXPECT_EQ(Sender(42).text(), "42");
    EXPECT_EQ(Sender(button).text(), "PlayButton");
    Sender gone(button);
    Object::destroy(button);
    // Destruction is deferred, so a frame must pass before the sender's object reads null.
    rt.stepFrames(1);
    EXPECT_EQ(gone.object(), nullptr);
}
