// The core events' delivery rules, checked against the installed Poco: order, re-registration, changes made
// during a pass, the null sender, disabling and exceptions.
#include <Poco/Delegate.h>
#include <Poco/Expire.h>
#include <Poco/FunctionDelegate.h>
#include <gtest/gtest.h>
#include <sparkfield/core/ofEvents.h>

#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

struct Recorder {
    explicit Recorder(std::string& log, char name) : log(log), name(name) {}
    void onEvent(const void* sender, ofKeyEventArgs& args) {
        log += name;
        log += std::to_string(args.key);
        if (sender) log += "(sender)";
        if (action) action();
    }
    std::string& log;
    char name;
    std::function<void()> action;
};

class EventTest : public ::testing::Test {
protected:
    void raise(int key) {
        ofKeyEventArgs args{key};
        notifyEvent(event, args);
    }
    ofEvent<ofKeyEventArgs> event;
    std::string log;
    Recorder a{log, 'a'}, b{log, 'b'}, c{log, 'c'};
};

}  // namespace

TEST_F(EventTest, CallsListenersInRegistrationOrderWithANullSender) {
    raise(0);
    EXPECT_EQ(log, "");
    event += Poco::delegate(&a, &Recorder::onEvent);
    event += Poco::delegate(&b, &Recorder::onEvent);
    event += Poco::delegate(&c, &Recorder::onEvent);
    raise(5);
    EXPECT_EQ(log, "a5b5c5");
}

TEST_F(EventTest, RegisteringAgainMovesTheListenerToTheEnd) {
    event += Poco::delegate(&a, &Recorder::onEvent);
    event += Poco::delegate(&b, &Recorder::onEvent);
    event += Poco::delegate(&a, &Recorder::onEvent);
    raise(1);
    EXPECT_EQ(log, "b1a1");
    event -= Poco::delegate(&a, &Recorder::onEvent);
    raise(2);
    EXPECT_EQ(log, "b1a1b2");
}

TEST_F(EventTest, ListenersAddedDuringAPassAreCalledFromTheNextRaising) {
    event += Poco::delegate(&a, &Recorder::onEvent);
    a.action = [&] { event += Poco::delegate(&b, &Recorder::onEvent); };
    raise(1);
    EXPECT_EQ(log, "a1");
    raise(2);
    EXPECT_EQ(log, "a1a2b2");
}

TEST_F(EventTest, ListenersRemovedDuringAPassAreNotCalledAgain) {
    struct Case {
        const char* name;
        std::function<void()> removeB;
    };
    const Case cases[] = {
        {"removed", [this] { event -= Poco::delegate(&b, &Recorder::onEvent); }},
        {"cleared", [this] { event.clear(); }},
    };
    for (const Case& c : cases) {
        event.clear();
        log.clear();
        event += Poco::delegate(&a, &Recorder::onEvent);
        event += Poco::delegate(&b, &Recorder::onEvent);
        a.action = c.removeB;
        raise(1);
        EXPECT_EQ(log, "a1") << c.name;
    }
}

// The pattern that showed the fault: an object that leaves the event in its destructor, deleted by an earlier
// listener of the same raise. AddressSanitizer reports the call into freed memory if the removal waits.
TEST_F(EventTest, AListenerDeletedByAnEarlierListenerIsNotCalled) {
    struct SelfRemoving {
        SelfRemoving(ofEvent<ofKeyEventArgs>& event, std::string& log) : event(event), log(log) {
            event += Poco::delegate(this, &SelfRemoving::onEvent);
        }
        ~SelfRemoving() { event -= Poco::delegate(this, &SelfRemoving::onEvent); }
        void onEvent(const void*, ofKeyEventArgs&) { log += "gone object called"; }
        ofEvent<ofKeyEventArgs>& event;
        std::string& log;
    };
    event += Poco::delegate(&a, &Recorder::onEvent);
    auto doomed = std::make_unique<SelfRemoving>(event, log);
    a.action = [&] { doomed.reset(); };
    raise(1);
    EXPECT_EQ(log, "a1");
    raise(2);
    EXPECT_EQ(log, "a1a2");
}

TEST_F(EventTest, AListenerMayRaiseAnotherEvent) {
    ofEvent<ofKeyEventArgs> other;
    other += Poco::delegate(&b, &Recorder::onEvent);
    event += Poco::delegate(&a, &Recorder::onEvent);
    event += Poco::delegate(&c, &Recorder::onEvent);
    a.action = [&] {
        ofKeyEventArgs args{9};
        notifyEvent(other, args);
    };
    raise(1);
    EXPECT_EQ(log, "a1b9c1");
}

TEST_F(EventTest, ADisabledEventCallsNobody) {
    event += Poco::delegate(&a, &Recorder::onEvent);
    event.disable();
    raise(1);
    event.enable();
    raise(2);
    EXPECT_EQ(log, "a2");
}

TEST_F(EventTest, AThrowingListenerEndsThePassAndTheExceptionTravelsOut) {
    event += Poco::delegate(&a, &Recorder::onEvent);
    event += Poco::delegate(&b, &Recorder::onEvent);
    a.action = [] { throw std::runtime_error("listener failed"); };
    EXPECT_THROW(raise(1), std::runtime_error);
    EXPECT_EQ(log, "a1");
}

namespace {

std::string functionLog;
void functionListener(const void*, ofKeyEventArgs& args) { functionLog += "f" + std::to_string(args.key); }

}  // namespace

// Listeners that only make an event large (more than 16 of them: removals leave places the list closes up later),
// half of them removed again.
class Padding {
public:
    Padding(ofEvent<ofKeyEventArgs>& event, int count) : event(event) {
        for (int k = 0; k < count; ++k) {
            recorders.push_back(std::make_unique<Recorder>(unheard, 'p'));
            event += Poco::delegate(recorders.back().get(), &Recorder::onEvent);
        }
        for (std::size_t k = 0; k < recorders.size(); k += 2)
            event -= Poco::delegate(recorders[k].get(), &Recorder::onEvent);
    }
    void removeTheRest() {
        for (std::size_t k = 1; k < recorders.size(); k += 2)
            event -= Poco::delegate(recorders[k].get(), &Recorder::onEvent);
    }

private:
    ofEvent<ofKeyEventArgs>& event;
    std::string unheard;
    std::vector<std::unique_ptr<Recorder>> recorders;
};

TEST_F(EventTest, OrderAndOnceHoldAcrossManyRemovalsAndEveryKindOfDelegate) {
    for (const int padding : {0, 100}) {
        SCOPED_TRACE(padding);
        event.clear();
        log.clear();
        const Padding large(event, padding);
        // Enough removals to close the holes they leave, with function and expiring delegates among the methods.
        std::vector<std::unique_ptr<Recorder>> many;
        for (char name = 'A'; name <= 'Z'; ++name) many.push_back(std::make_unique<Recorder>(log, name));
        for (auto& recorder : many) event += Poco::delegate(recorder.get(), &Recorder::onEvent);
        event += Poco::delegate(&functionListener);
        event += Poco::Expire<ofKeyEventArgs>(Poco::delegate(&a, &Recorder::onEvent), 60000);
        for (std::size_t i = 0; i < many.size(); ++i)
            if (i % 5 != 0) event -= Poco::delegate(many[i].get(), &Recorder::onEvent);
        event += Poco::delegate(many[0].get(), &Recorder::onEvent);                            // moves A to the end
        event += Poco::Expire<ofKeyEventArgs>(Poco::delegate(&a, &Recorder::onEvent), 60000);  // moves a to the end
        functionLog.clear();
        raise(1);
        EXPECT_EQ(log, "F1K1P1U1Z1A1a1");
        EXPECT_EQ(functionLog, "f1");
        event -= Poco::delegate(&functionListener);
        event -= Poco::Expire<ofKeyEventArgs>(Poco::delegate(&a, &Recorder::onEvent), 60000);
        log.clear();
        functionLog.clear();
        raise(2);
        EXPECT_EQ(log, "F2K2P2U2Z2A2");
        EXPECT_EQ(functionLog, "");
    }
}

// A program holding the event as Poco's own (a Poco::FIFOEvent<T>&) meets the same listeners: what it registers
// the ofEvent raises and removes, and what the ofEvent registers it raises and removes, in a small event and in a
// large one.
TEST_F(EventTest, PocosOwnEventHasTheSameListeners) {
    for (const int padding : {0, 100}) {
        SCOPED_TRACE(padding);
        event.clear();
        log.clear();
        Padding large(event, padding);
        Poco::FIFOEvent<ofKeyEventArgs>& poco = event;
        event += Poco::delegate(&a, &Recorder::onEvent);
        poco += Poco::delegate(&b, &Recorder::onEvent);
        EXPECT_TRUE(poco.hasDelegates());
        raise(1);
        ofKeyEventArgs two{2};
        poco.notify(nullptr, two);
        EXPECT_EQ(log, "a1b1a2b2");
        poco -= Poco::delegate(&a, &Recorder::onEvent);
        const auto handle = poco.add(Poco::delegate(&c, &Recorder::onEvent));
        raise(3);
        EXPECT_EQ(log, "a1b1a2b2b3c3");
        event -= Poco::delegate(&b, &Recorder::onEvent);
        event.remove(handle);
        large.removeTheRest();
        EXPECT_FALSE(event.hasDelegates());
        EXPECT_FALSE(poco.hasDelegates());
        raise(4);
        poco.notify(nullptr, two);
        EXPECT_EQ(log, "a1b1a2b2b3c3");
    }
}

// Poco's members that a program calls on an event: whether it has listeners, a listener removed by the handle add
// gave, and a raise on Poco's thread pool.
TEST_F(EventTest, PocosMembersSeeTheListeners) {
    EXPECT_FALSE(event.hasDelegates());
    event += Poco::delegate(&a, &Recorder::onEvent);
    const auto handle = event.add(Poco::delegate(&b, &Recorder::onEvent));
    EXPECT_TRUE(event.hasDelegates());
    event.remove(handle);
    event.remove(handle);  // removed already: nothing
    raise(1);
    EXPECT_EQ(log, "a1");
    log.clear();
    Poco::ActiveResult<ofKeyEventArgs> result = event.notifyAsync(nullptr, ofKeyEventArgs{2});
    result.wait();
    EXPECT_EQ(log, "a2");
    event -= Poco::delegate(&a, &Recorder::onEvent);
    EXPECT_FALSE(event.hasDelegates());
    event.notifyAsync(nullptr, ofKeyEventArgs{3}).wait();
    EXPECT_EQ(log, "a2");
}

// A listener removed after an asynchronous raise was asked for is not called by it.
TEST_F(EventTest, AnAsynchronousRaiseSkipsAListenerRemovedBeforeItsTurn) {
    std::promise<void> started, mayGoOn;
    std::shared_future<void> goOn = mayGoOn.get_future().share();
    a.action = [&] {
        started.set_value();
        goOn.wait();
    };
    event += Poco::delegate(&a, &Recorder::onEvent);
    event += Poco::delegate(&b, &Recorder::onEvent);
    Poco::ActiveResult<ofKeyEventArgs> result = event.notifyAsync(nullptr, ofKeyEventArgs{4});
    started.get_future().wait();
    event -= Poco::delegate(&b, &Recorder::onEvent);
    mayGoOn.set_value();
    result.wait();
    EXPECT_EQ(log, "a4");
}
