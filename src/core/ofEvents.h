#pragma once
/// @file
/// The core events: every moment the runner hands to the application (setup, update, draw, exit, resize, keys,
/// mouse) is raised afterwards on appEvents, so other objects can listen. Delivery: listeners run in registration
/// order outside the event's lock; registering a listener again moves it to the end, and it is called once. A
/// listener added (or moved to the end) during a raise is called there from the next raise on; a listener removed
/// (or cleared) during a raise is not called again, not even later in that raise, so an object may leave an event
/// in its destructor while the event is being raised. Listeners always see a null sender.
///
/// Cost: raises share one list of the listeners until the next change (the first raise after a change makes it),
/// so raising allocates nothing and costs one delegate call per listener. Registering and removing find a listener
/// by its identity (receiver and method, or function) in a hash index, not by a search; in an event of more than 16
/// listeners a removed one leaves a place that the list closes up once such places make up half of it.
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
/// Registering, removing and raising may happen on any thread; listeners run on the raising thread.
///
/// The listeners are kept in Poco's own list of the event, so every member of Poco::FIFOEvent works on them, called
/// on the ofEvent or through a `Poco::FIFOEvent<T>&` (add and remove by handle, hasDelegates, notifyAsync, enable
/// and disable). Called through a `Poco::FIFOEvent<T>&`, Poco's own rules hold: a listener registered twice there is
/// kept twice, and in an event of more than 16 listeners hasDelegates may still say true once the last one was
/// removed there (places left by listeners the ofEvent removed are still in the list; the ofEvent's own members
/// answer exactly).
template <class T>
class ofEvent : public Poco::FIFOEvent<T> {
    using Delegate = Poco::AbstractDelegate<T>;
    using DelegatePtr = Poco::SharedPtr<Delegate>;
    using Delegates = std::vector<DelegatePtr>;

public:
    /// A registered listener, as add returns it, for remove.
    using DelegateHandle = Delegate*;

    /// An event with no listener.
    ofEvent() : hole(new Hole) {}

    /// Registers a listener at the end (moving it there if it was registered already).
    template <class D>
    void operator+=(const D& listener) {
        add(listener);
    }
    /// The same as += `listener`; returns the listener as registered, which remove(handle) takes.
    template <class D>
    DelegateHandle add(const D& listener) {
        Poco::FastMutex::ScopedLock lock(this->_mutex);
        keepUp();
        removeLocked(listener, Removal::move);
        return appendLocked(listener);
    }
    /// Removes `listener` (the same receiver and method, or the same function); nothing if it is not registered.
    /// Removed during a raise, it is not called again in that raise.
    template <class D>
    void operator-=(const D& listener) {
        Poco::FastMutex::ScopedLock lock(this->_mutex);
        keepUp();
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
        keepUp();
        for (std::size_t slot = 0; slot < records.size(); ++slot)
            if (records[slot].listener.get() == handle) return removeSlotLocked(slot, Removal::leave);
    }
    /// Removes every listener, as -= each would.
    void clear() {
        Poco::FastMutex::ScopedLock lock(this->_mutex);
        for (DelegatePtr& listener : list())
            if (listener != hole) listener->disable();
        emptyLocked();
    }
    /// Whether no listener is registered.
    bool empty() const {
        Poco::FastMutex::ScopedLock lock(this->_mutex);
        if (inStep()) return records.size() == holes;
        for (const DelegatePtr& listener : list())
            if (listener != hole) return false;
        return true;
    }
    /// Whether a listener is registered.
    bool hasDelegates() const { return !empty(); }

    /// Calls every listener in registration order with `sender` and `args` (nothing while the event is disabled
    /// with Poco's disable()). Listeners may change `args`; later listeners see the change.
    void notify(const void* sender, T& args) {
        std::shared_ptr<Delegates> listeners;
        {
            Poco::FastMutex::ScopedLock lock(this->_mutex);
            if (!this->_enabled) return;
            keepUp();
            if (!raised) raised = std::make_shared<Delegates>(registered());
            listeners = raised;
        }
        for (DelegatePtr& listener : *listeners) listener->notify(sender, args);
    }
    /// The same as notify(`sender`, `args`).
    void operator()(const void* sender, T& args) { notify(sender, args); }
    /// The same as notify(nullptr, `args`).
    void operator()(T& args) { notify(nullptr, args); }

private:
    /// The place a removed listener leaves in the list until the list is closed up: calls nobody, equals nobody.
    class Hole : public Delegate {
    public:
        bool notify(const void*, T&) override { return false; }
        bool equals(const Delegate&) const override { return false; }
        Delegate* clone() const override { return new Hole; }
        void disable() override {}
    };

    /// Poco's list of the event (a protected member of its strategy, read through a class derived from it).
    struct ListOf : Poco::FIFOStrategy<T, Delegate> {
        static Delegates& of(Poco::FIFOStrategy<T, Delegate>& strategy) { return strategy.*(&ListOf::_delegates); }
    };
    Delegates& list() { return ListOf::of(this->_strategy); }
    const Delegates& list() const { return ListOf::of(const_cast<Poco::FIFOStrategy<T, Delegate>&>(this->_strategy)); }

    /// What the event knows of each place in the list, beside it: the listener there (held, so that its address
    /// stays its own while the event knows it) and its identity where its type tells one.
    struct Record {
        DelegatePtr listener;
        ofDelegateIdentity identity;
        bool known;
    };

    /// Up to this many places a removal closes its place at once, so that Poco's own members never meet one.
    static constexpr std::size_t holesFrom = 16;

    static ofDelegateIdentity noIdentity() { return {&typeid(void), nullptr, {}}; }

    /// The listeners a raise calls, in order.
    Delegates registered() const {
        Delegates listeners;
        listeners.reserve(records.size() - holes);
        for (const DelegatePtr& listener : list())
            if (listener != hole) listeners.push_back(listener);
        return listeners;
    }

    /// Whether the list is as the event left it. Poco's own members add at the end and remove by closing up, so
    /// after them the list has another length or ends with another listener, unless what they added they removed.
    bool inStep() const {
        const Delegates& all = list();
        return all.size() == records.size() && (all.empty() || all.back() == records.back().listener);
    }

    /// Catches up with what Poco's own members did to the list since the event's last change. What the event left
    /// comes first, in its order, without what they removed, then what they added.
    void keepUp() {
        if (inStep()) return;
        Delegates& all = list();
        Delegates kept;
        std::vector<Record> keptRecords;
        std::size_t next = 0;
        for (DelegatePtr& listener : all) {
            if (listener == hole) continue;
            while (next < records.size() && records[next].listener != listener) ++next;
            keptRecords.push_back(next < records.size() ? records[next++] : Record{listener, noIdentity(), false});
            kept.push_back(std::move(listener));
        }
        all = std::move(kept);
        records = std::move(keptRecords);
        holes = 0;
        reindex();
    }

    /// The index and the count of listeners without an identity, from the records.
    void reindex() {
        index.clear();
        withoutIdentity = 0;
        for (std::size_t slot = 0; slot < records.size(); ++slot) {
            if (records[slot].known) {
                index[records[slot].identity] = slot;
            } else if (records[slot].listener != hole) {
                ++withoutIdentity;
            }
        }
        raised.reset();
    }

    template <class D>
    DelegateHandle appendLocked(const D& listener) {
        Delegates& all = list();
        all.emplace_back(static_cast<Delegate*>(listener.clone()));
        Record record{all.back(), noIdentity(), ofDelegateIdentityOf<D>::known};
        if constexpr (ofDelegateIdentityOf<D>::known) {
            record.identity = ofDelegateIdentityOf<D>::of(listener);
            index[record.identity] = records.size();
        } else {
            ++withoutIdentity;
        }
        records.push_back(std::move(record));
        raised.reset();
        return all.back().get();
    }

    // A listener that leaves is disabled at once, for a raise in progress too; one that moves to the end stays
    // where it was for that raise.
    enum class Removal { leave, move };

    template <class D>
    void removeLocked(const D& listener, Removal removal) {
        if constexpr (ofDelegateIdentityOf<D>::known) {
            const auto known = index.find(ofDelegateIdentityOf<D>::of(listener));
            if (known != index.end()) return removeSlotLocked(known->second, removal);
        }
        // A delegate registered without an identity can only be found by comparing, as Poco does.
        if (withoutIdentity == 0 && ofDelegateIdentityOf<D>::known) return;
        const Delegates& all = list();
        for (std::size_t slot = 0; slot < all.size(); ++slot)
            if (all[slot] != hole && listener.equals(*all[slot])) return removeSlotLocked(slot, removal);
    }

    void removeSlotLocked(std::size_t slot, Removal removal) {
        Delegates& all = list();
        if (records[slot].known) {
            index.erase(records[slot].identity);
        } else {
            --withoutIdentity;
        }
        // A raise in progress shares the delegate: disabled, it calls nobody for the rest of that raise.
        if (removal == Removal::leave) all[slot]->disable();
        raised.reset();
        if (records.size() - holes == 1) return emptyLocked();
        if (all.size() <= holesFrom) {
            all.erase(all.begin() + static_cast<std::ptrdiff_t>(slot));
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(slot));
            for (std::size_t later = slot; later < records.size(); ++later)
                if (records[later].known) index[records[later].identity] = later;
        } else {
            all[slot] = hole;
            records[slot] = Record{hole, noIdentity(), false};
            if (++holes * 2 > all.size()) closeHoles();
        }
    }

    void closeHoles() {
        Delegates& all = list();
        std::size_t kept = 0;
        for (std::size_t slot = 0; slot < all.size(); ++slot) {
            if (all[slot] == hole) continue;
            if (records[slot].known) index[records[slot].identity] = kept;
            all[kept] = std::move(all[slot]);
            records[kept++] = std::move(records[slot]);
        }
        all.resize(kept);
        records.resize(kept);
        holes = 0;
    }

    void emptyLocked() {
        list().clear();
        records.clear();
        index.clear();
        holes = 0;
        withoutIdentity = 0;
        raised.reset();
    }

    DelegatePtr hole;
    std::vector<Record> records;  ///< beside each place of the list, as the event left it
    std::unordered_map<ofDelegateIdentity, std::size_t, ofDelegateIdentityHash> index;  ///< the places of known ones
    std::size_t holes = 0;
    std::size_t withoutIdentity = 0;
    /// The listeners as a raise calls them, shared by the raises until the next change (none: made at the next).
    std::shared_ptr<Delegates> raised;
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
    /// Each buffer as the sound stream sends it to the device, on its thread: after audioOut and its event, with
    /// every player mixed in, the master volume and the clipping applied. A copy: what a listener writes there is
    /// not heard. Raised only while it has listeners.
    ofEvent<ofAudioEventArgs> audioMixedEvent;
};

/// The core events of the running program.
extern ofAppEventSet appEvents;

/// Raises `event` with a null sender and `args`.
template <class T>
void notifyEvent(ofEvent<T>& event, T& args) {
    event.notify(nullptr, args);
}
