#pragma once
/// @file
/// The core events: every moment the runner hands to the application (setup, update, draw, exit, resize, keys,
/// mouse) is raised afterwards on appEvents, so other objects can listen. Delivery: listeners run in registration
/// order outside the event's lock; registering a listener again moves it to the end, and it is called once. A
/// listener added (or moved to the end) during a raise is called there from the next raise on; a listener removed
/// (or cleared) during a raise is not called again, not even later in that raise, so an object may leave an event
/// in its destructor while the event is being raised. Listeners always see a null sender.
///
/// Cost: a raise shares the listener list instead of copying it (a change made while a raise holds the list
/// copies it first), so raising allocates nothing and costs one delegate call per listener. Registering and
/// removing find a listener by its identity (receiver and method, or function) in a hash index, not by a search;
/// a removed listener leaves a hole that the list closes once holes make up half of it.
#include <Poco/Delegate.h>
#include <Poco/FIFOEvent.h>
#include <Poco/FunctionDelegate.h>

#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

/// \cond INTERNAL
// How an event finds a listener again: the layer's inside, in this header because events are templates.

/// What tells two of Poco's delegates apart: their type and their receiver and method, or their function.
struct ofDelegateIdentity {
    const std::type_info* type;
    const void* object;
    unsigned char target[2 * sizeof(void*)];

    bool operator==(const ofDelegateIdentity& other) const {
        return *type == *other.type && object == other.object && !std::memcmp(target, other.target, sizeof target);
    }
};

struct ofDelegateIdentityHash {
    std::size_t operator()(const ofDelegateIdentity& identity) const {
        std::size_t hash = identity.type->hash_code() ^ std::hash<const void*>()(identity.object);
        for (const unsigned char byte : identity.target) hash = hash * 131 + byte;
        return hash;
    }
};

/// The identity of a delegate type the layer knows; other delegate types (Poco's Expire, say) have none and are
/// found by comparing them with each registered delegate.
template <class D>
struct ofDelegateIdentityOf {
    static constexpr bool known = false;
};

/// Reads the receiver and method of a Poco::Delegate (protected members) through a class derived from it.
template <class TObj, class TArgs, bool withSender>
struct ofDelegateIdentityOf<Poco::Delegate<TObj, TArgs, withSender>> : Poco::Delegate<TObj, TArgs, withSender> {
    static constexpr bool known = true;
    static ofDelegateIdentity of(const Poco::Delegate<TObj, TArgs, withSender>& delegate) {
        ofDelegateIdentity identity{&typeid(delegate), delegate.*(&ofDelegateIdentityOf::_receiverObject), {}};
        const auto method = delegate.*(&ofDelegateIdentityOf::_receiverMethod);
        static_assert(sizeof method <= sizeof identity.target);
        std::memcpy(identity.target, &method, sizeof method);
        return identity;
    }
};

template <class TArgs, bool hasSender, bool senderIsConst>
struct ofDelegateIdentityOf<Poco::FunctionDelegate<TArgs, hasSender, senderIsConst>>
    : Poco::FunctionDelegate<TArgs, hasSender, senderIsConst> {
    static constexpr bool known = true;
    static ofDelegateIdentity of(const Poco::FunctionDelegate<TArgs, hasSender, senderIsConst>& delegate) {
        ofDelegateIdentity identity{&typeid(delegate), nullptr, {}};
        const auto function = delegate.*(&ofDelegateIdentityOf::_function);
        static_assert(sizeof function <= sizeof identity.target);
        std::memcpy(identity.target, &function, sizeof function);
        return identity;
    }
};

/// \endcond

/// \headerfile ofEvents.h <sparkfield/sparkfield.h>
/// An event of arguments `T`, raised with notifyEvent: listeners are Poco delegates, `Poco::delegate(&object,
/// &Class::method)` (a method taking `T&`) or `Poco::delegate(function)`, registered with += and removed with -=.
/// Registering, removing and raising may happen on any thread; listeners run on the raising thread. Poco's members
/// (add and remove by handle, hasDelegates, notifyAsync, enable and disable) work as Poco documents them when
/// called on the ofEvent; Poco's are not virtual, so called through a `Poco::FIFOEvent<T>&` they work on a list of
/// Poco's own that holds none of the ofEvent's listeners.
template <class T>
class ofEvent : public Poco::FIFOEvent<T> {
    using Delegate = Poco::AbstractDelegate<T>;
    using Slots = std::vector<std::shared_ptr<Delegate>>;  ///< empty where a listener was removed

public:
    /// A registered listener, as add returns it, for remove.
    using DelegateHandle = Delegate*;

    /// An event with no listener.
    ofEvent() : slots(std::make_shared<Slots>()) {}

    /// Registers a listener at the end (moving it there if it was registered already).
    template <class D>
    void operator+=(const D& listener) {
        add(listener);
    }
    /// The same as += `listener`; returns the listener as registered, which remove(handle) takes.
    template <class D>
    DelegateHandle add(const D& listener) {
        Poco::FastMutex::ScopedLock lock(this->_mutex);
        removeLocked(listener, Removal::move);
        return appendLocked(listener);
    }
    /// Removes `listener` (the same receiver and method, or the same function); nothing if it is not registered.
    /// Removed during a raise, it is not called again in that raise.
    template <class D>
    void operator-=(const D& listener) {
        Poco::FastMutex::ScopedLock lock(this->_mutex);
        removeLocked(listener, Removal::leave);
    }
    /// The same as -= `listener`.
    template <class D>
    void remove(const D& listener) {
        *this -= listener;
    }
    /// Removes the listener that add returned `handle` for; nothing if it was removed already.
    void remove(DelegateHandle handle) {
        Poco::FastMutex::ScopedLock lock(this->_mutex);
        const Slots& current = *slots;
        for (std::size_t slot = 0; slot < current.size(); ++slot)
            if (current[slot].get() == handle) return removeSlotLocked(slot, Removal::leave);
    }
    /// Removes every listener, as -= each would.
    void clear() {
        Poco::FastMutex::ScopedLock lock(this->_mutex);
        for (const auto& listener : *slots)
            if (listener) listener->disable();
        slots = std::make_shared<Slots>();
        identities.clear();
        index.clear();
        holes = 0;
        withoutIdentity = 0;
    }
    /// Whether no listener is registered.
    bool empty() const {
        Poco::FastMutex::ScopedLock lock(this->_mutex);
        return slots->size() == holes;
    }
    /// Whether a listener is registered.
    bool hasDelegates() const { return !empty(); }

    /// Calls every listener in registration order with `sender` and `args` (nothing while the event is disabled
    /// with Poco's disable()). Listeners may change `args`; later listeners see the change.
    void notify(const void* sender, T& args) {
        std::shared_ptr<const Slots> listeners;
        {
            Poco::FastMutex::ScopedLock lock(this->_mutex);
            if (!this->_enabled) return;
            listeners = slots;
        }
        for (const auto& listener : *listeners)
            if (listener) listener->notify(sender, args);
    }
    /// The same as notify(`sender`, `args`).
    void operator()(const void* sender, T& args) { notify(sender, args); }
    /// The same as notify(nullptr, `args`).
    void operator()(T& args) { notify(nullptr, args); }
    /// Calls the listeners registered now with `sender` and a copy of `args` on a thread of Poco's default thread
    /// pool, as Poco's notifyAsync does; the result holds the copy once they have run. A listener removed before
    /// its turn is not called.
    Poco::ActiveResult<T> notifyAsync(const void* sender, const T& args) {
        typename Poco::FIFOEvent<T>::NotifyAsyncParams params(sender, args);
        {
            Poco::FastMutex::ScopedLock lock(this->_mutex);
            params.ptrStrat = Poco::SharedPtr<Strategy>(new Strategy);
            for (const auto& listener : *slots)
                if (listener) params.ptrStrat->add(Shared(listener));
            params.enabled = this->_enabled;
        }
        return this->_executeAsync(params);
    }

private:
    using Strategy = Poco::FIFOStrategy<T, Delegate>;

    /// A registered listener as Poco's strategy holds it: the same listener, so that removing it (which disables
    /// it) reaches a raise that was handed over already.
    class Shared : public Delegate {
    public:
        explicit Shared(std::shared_ptr<Delegate> listener) : listener(std::move(listener)) {}
        bool notify(const void* sender, T& args) override { return listener->notify(sender, args); }
        bool equals(const Delegate& other) const override { return listener->equals(other); }
        Delegate* clone() const override { return new Shared(listener); }
        void disable() override { listener->disable(); }
        const Delegate* unwrap() const override { return listener->unwrap(); }

    private:
        std::shared_ptr<Delegate> listener;
    };

    static ofDelegateIdentity noIdentity() { return {&typeid(void), nullptr, {}}; }

    /// A raise that holds the list keeps seeing it as it was.
    Slots& ownSlots() {
        if (slots.use_count() > 1) slots = std::make_shared<Slots>(*slots);
        return *slots;
    }

    template <class D>
    DelegateHandle appendLocked(const D& listener) {
        Slots& own = ownSlots();
        own.emplace_back(static_cast<Delegate*>(listener.clone()));
        if constexpr (ofDelegateIdentityOf<D>::known) {
            const ofDelegateIdentity identity = ofDelegateIdentityOf<D>::of(listener);
            index[identity] = own.size() - 1;
            identities.push_back(identity);
        } else {
            identities.push_back(noIdentity());
            ++withoutIdentity;
        }
        return own.back().get();
    }

    // A listener that leaves is disabled at once, for a raise in progress too; one that moves to the end stays
    // where it was for that raise.
    enum class Removal { leave, move };

    template <class D>
    void removeLocked(const D& listener, Removal removal) {
        std::size_t slot = 0;
        bool found = false;
        if constexpr (ofDelegateIdentityOf<D>::known) {
            const auto entry = index.find(ofDelegateIdentityOf<D>::of(listener));
            if (entry != index.end()) {
                slot = entry->second;
                found = true;
            }
        }
        // A delegate registered without an identity can only be found by comparing.
        if (!found && (withoutIdentity > 0 || !ofDelegateIdentityOf<D>::known)) {
            const Slots& current = *slots;
            while (slot < current.size() && !(current[slot] && current[slot]->equals(listener))) ++slot;
            if (slot == current.size()) return;
            found = true;
        }
        if (found) removeSlotLocked(slot, removal);
    }

    void removeSlotLocked(std::size_t slot, Removal removal) {
        if (identities[slot] == noIdentity()) {
            --withoutIdentity;
        } else {
            index.erase(identities[slot]);
        }
        // A raise in progress shares the delegate: disabled, it calls nobody for the rest of that raise.
        if (removal == Removal::leave) (*slots)[slot]->disable();
        ownSlots()[slot].reset();
        if (++holes * 2 > slots->size()) closeHoles();
    }

    void closeHoles() {
        Slots& own = ownSlots();
        std::size_t kept = 0;
        for (std::size_t slot = 0; slot < own.size(); ++slot) {
            if (!own[slot]) continue;
            own[kept] = std::move(own[slot]);
            identities[kept] = identities[slot];
            const auto entry = index.find(identities[kept]);
            if (entry != index.end()) entry->second = kept;
            ++kept;
        }
        own.resize(kept);
        identities.resize(kept);
        holes = 0;
    }

    std::shared_ptr<Slots> slots;
    std::vector<ofDelegateIdentity> identities;  ///< beside each slot; typeid(void) for delegates without one
    std::unordered_map<ofDelegateIdentity, std::size_t, ofDelegateIdentityHash> index;
    std::size_t holes = 0;
    std::size_t withoutIdentity = 0;
};

/// The arguments of setupEvent, updateEvent, drawEvent and exitEvent: none.
struct ofEventArgs {};

/// The arguments of keyDownEvent and keyUpEvent.
struct ofKeyEventArgs {
    int key;  ///< the key code, as ofBaseApp::keyPressed receives it
};

/// The arguments of the mouse events, in window pixels (origin top left, y down).
struct ofMouseEventArgs {
    int x;       ///< across the window
    int y;       ///< down the window
    int button;  ///< 0 left, 1 middle, 2 right, 7 and up side buttons; for moves without a button, 0
};

/// The pointer's place in window pixels and the scrolling, one wheel step being 1.0 (see ofBaseApp::mouseScrolled).
struct ofScrollEventArgs {
    int x;     ///< the pointer across the window
    int y;     ///< the pointer down the window
    float dx;  ///< steps to the right (negative: to the left)
    float dy;  ///< steps away from the user, the wheel's up (negative: towards)
};

/// The arguments of resizeEvent: the window's new drawable size in pixels.
struct ofResizeEventArgs {
    int width;   ///< in pixels
    int height;  ///< in pixels
};

/// The arguments of the audio events: the buffer the application's audioIn received or its audioOut filled.
struct ofAudioEventArgs {
    float* buffer;   ///< bufferSize frames of channels interleaved samples
    int bufferSize;  ///< frames in the buffer
    int channels;    ///< samples per frame
};

/// \headerfile ofEvents.h <sparkfield/sparkfield.h>
/// The core events, each raised right after the application's callback of the same moment (same order, same
/// arguments, on the frame loop's thread; the audio events on the sound stream's).
struct ofAppEventSet {
    ofEvent<ofEventArgs> setupEvent;              ///< after ofBaseApp::setup
    ofEvent<ofEventArgs> updateEvent;             ///< after ofBaseApp::update
    ofEvent<ofEventArgs> drawEvent;               ///< after ofBaseApp::draw
    ofEvent<ofEventArgs> exitEvent;               ///< after ofBaseApp::exit, before the application's deletion
    ofEvent<ofResizeEventArgs> resizeEvent;       ///< after ofBaseApp::windowResized
    ofEvent<ofKeyEventArgs> keyDownEvent;         ///< after ofBaseApp::keyPressed
    ofEvent<ofKeyEventArgs> keyUpEvent;           ///< after ofBaseApp::keyReleased
    ofEvent<ofMouseEventArgs> mouseMoveEvent;     ///< after ofBaseApp::mouseMoved
    ofEvent<ofMouseEventArgs> mouseDragEvent;     ///< after ofBaseApp::mouseDragged
    ofEvent<ofMouseEventArgs> mouseDownEvent;     ///< after ofBaseApp::mousePressed
    ofEvent<ofMouseEventArgs> mouseUpEvent;       ///< after ofBaseApp::mouseReleasedAt and mouseReleased
    ofEvent<ofAudioEventArgs> audioInEvent;       ///< after ofBaseApp::audioIn, on the sound stream's thread
    ofEvent<ofAudioEventArgs> audioOutEvent;      ///< after ofBaseApp::audioOut, on the sound stream's thread
    ofEvent<ofScrollEventArgs> mouseScrollEvent;  ///< after ofBaseApp::mouseScrolled
};

/// The core events of the running program.
extern ofAppEventSet appEvents;

/// Raises `event` with a null sender and `args`.
template <class T>
void notifyEvent(ofEvent<T>& event, T& args) {
    event.notify(nullptr, args);
}
