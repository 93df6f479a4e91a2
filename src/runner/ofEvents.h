#pragma once
// The core events: every moment the runner hands to the application (setup, update, draw, exit, resize, keys,
// mouse) is raised afterwards on appEvents, so other objects can listen. Delivery, whatever the Poco version:
// listeners run in registration order outside the event's lock; registering a listener again moves it to the
// end; a pass calls a snapshot of the listeners, so additions and removals made by a listener count from the next
// raising on. Listeners always see a null sender.
#include <Poco/FIFOEvent.h>

#include <memory>
#include <vector>

template <class T>
class ofEvent : public Poco::FIFOEvent<T> {
    using Delegate = Poco::AbstractDelegate<T>;

public:
    typename Poco::FIFOEvent<T>::DelegateHandle add(const Delegate& listener) {
        Poco::FastMutex::ScopedLock lock(this->_mutex);
        this->_strategy.remove(listener);
        return this->_strategy.add(listener);
    }
    void operator+=(const Delegate& listener) { add(listener); }

    void notify(const void* sender, T& args) {
        std::vector<std::unique_ptr<Delegate>> snapshot;
        {
            Poco::FastMutex::ScopedLock lock(this->_mutex);
            if (!this->_enabled) return;
            // Poco shares the delegates with its snapshot and disables a removed one at once; clones keep a
            // removal made during the pass from reaching the pass.
            for (const auto& listener : StrategyAccess::delegates(this->_strategy))
                snapshot.emplace_back(static_cast<Delegate*>(listener->clone()));
        }
        for (const auto& listener : snapshot) listener->notify(sender, args);
    }
    void operator()(const void* sender, T& args) { notify(sender, args); }
    void operator()(T& args) { notify(nullptr, args); }

private:
    using Strategy = Poco::FIFOStrategy<T, Delegate>;
    struct StrategyAccess : Strategy {
        static const typename Strategy::Delegates& delegates(const Strategy& strategy) {
            return strategy.*(&StrategyAccess::_delegates);
        }
    };
};

struct ofEventArgs {};

struct ofKeyEventArgs {
    int key;
};

struct ofMouseEventArgs {
    int x;
    int y;
    int button;
};

struct ofResizeEventArgs {
    int width;
    int height;
};

struct ofAudioEventArgs {
    float* buffer;
    int bufferSize;
    int channels;
};

struct ofAppEventSet {
    ofEvent<ofEventArgs> setupEvent;
    ofEvent<ofEventArgs> updateEvent;
    ofEvent<ofEventArgs> drawEvent;
    ofEvent<ofEventArgs> exitEvent;
    ofEvent<ofResizeEventArgs> resizeEvent;
    ofEvent<ofKeyEventArgs> keyDownEvent;
    ofEvent<ofKeyEventArgs> keyUpEvent;
    ofEvent<ofMouseEventArgs> mouseMoveEvent;
    ofEvent<ofMouseEventArgs> mouseDragEvent;
    ofEvent<ofMouseEventArgs> mouseDownEvent;
    ofEvent<ofMouseEventArgs> mouseUpEvent;
    ofEvent<ofAudioEventArgs> audioInEvent;
    ofEvent<ofAudioEventArgs> audioOutEvent;
};

extern ofAppEventSet appEvents;

// Raises the event with a null sender.
template <class T>
void notifyEvent(ofEvent<T>& event, T& args) {
    event.notify(nullptr, args);
}
