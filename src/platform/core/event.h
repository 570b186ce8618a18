#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ref.h"

namespace overcoat {

using Action = std::function<void()>;

/// Names one listener of an `Event`; 0 names none.
using ListenerId = int;

/// A list of listeners, called in the order added. During a delivery, a listener that is added
/// waits for the next one, and a listener that is removed is no longer called.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId Add(Listener listener) { return Append(nullptr, std::move(listener)); }

    /// Adds a listener that ends with its owner.
    ListenerId Add(const Referable& owner, Listener listener) {
        return Append(owner.Lifetime(), std::move(listener));
    }

    void Remove(ListenerId id) {
        RemoveIf([id](const Entry& entry) { return entry.id == id; });
    }

    /// Removes every listener that was added with this owner.
    void Remove(const Referable& owner) {
        const auto lifetime = owner.Lifetime();
        RemoveIf([&](const Entry& entry) { return entry.ownerAlive == lifetime; });
    }

    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    void operator()(Args... args) const {
        const auto entries = _entries;
        for (const auto& entry : entries) {
            if (entry->IsLive()) {
                entry->listener(args...);
            }
        }
    }

private:
    struct Entry {
        ListenerId id = 0;
        std::shared_ptr<const bool> ownerAlive;
        Listener listener;
        bool removed = false;

        bool IsLive() const { return !removed && listener && (!ownerAlive || *ownerAlive); }
    };

    ListenerId Append(std::shared_ptr<const bool> ownerAlive, Listener listener) {
        RemoveIf([](const Entry& entry) { return !entry.IsLive(); });
        _entries.push_back(
            std::make_shared<Entry>(Entry{++_lastId, std::move(ownerAlive), std::move(listener)}));
        return _lastId;
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(_entries, [&](const std::shared_ptr<Entry>& entry) {
            entry->removed = matches(*entry);
            return entry->removed;
        });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    ListenerId _lastId = 0;
};

}  // namespace overcoat
