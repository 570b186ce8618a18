/*
 * Keeps live components in maps sorted by creation order and runs their hooks, while those hooks
 * may add or remove entries. `Component::Refresh` adds and removes components; the maps do not own
 * them. Each run of a repeating hook first empties the list of components that still await their
 * first frame.
 */
#include "platform/scene/hook_lists.h"

#include <iterator>

#include "platform/core/log.h"
#include "platform/scene/component.h"

namespace overcoat {
namespace {

/// Goes on to the next entry, or finds its place again by key when the visit added or removed
/// components, which may have changed the list.
template <class List, class Visit>
void ForEach(List& list, const std::uint64_t& changes, Visit visit) {
    for (auto entry = list.begin(); entry != list.end();) {
        // The key is copied because the visit may erase the entry. With keys 3, 5 and 8, if
        // visiting 5 removes 5 and 8 and adds 6, `upper_bound(5)` finds 6, which still runs in
        // this pass.
        const auto [key, component] = *entry;
        const std::uint64_t before = changes;
        const auto next = std::next(entry);
        Guarded(typeid(*component), [&] { visit(*component); });
        entry = changes == before ? next : list.upper_bound(key);
    }
}

}  // namespace

void HookLists::Add(Component& component) {
    ++_changes;
    const List::value_type entry{component.CreationOrder(), &component};
    _live.insert(entry);
    if (!component._started) {
        _notStarted.insert(entry);
    }
    for (std::size_t hook = 0; hook < _repeating.size(); ++hook) {
        // A new component has no bits set, so it joins all three lists and leaves those it does
        // not need after their first run. The bits last, so switching it on again does not bring
        // it back to them.
        if ((component._unusedHooks & HookBit(static_cast<RepeatingHook>(hook))) == 0) {
            _repeating[hook].insert(entry);
        }
    }
}

void HookLists::Remove(const Component& component) {
    ++_changes;
    _live.erase(component.CreationOrder());
    _notStarted.erase(component.CreationOrder());
    for (List& list : _repeating) {
        list.erase(component.CreationOrder());
    }
}

void HookLists::RunFirstFrameHooks() {
    while (!_notStarted.empty()) {
        Component& component = *_notStarted.begin()->second;
        // Taken out and marked before the call, so that a hook that switches its component off and
        // on does not queue it again.
        _notStarted.erase(_notStarted.begin());
        component._started = true;
        Guarded(typeid(component), [&] { component.OnFirstFrame(); });
    }
}

void HookLists::Run(RepeatingHook hook) {
    // Indexed by `RepeatingHook`, so the order must match that enum.
    static constexpr std::array kHooks{&Component::OnPhysicsStep, &Component::OnFrame,
                                       &Component::OnAfterFrame};
    RunFirstFrameHooks();
    const auto index = static_cast<std::size_t>(hook);
    List& list = _repeating.at(index);
    ForEach(list, _changes, [&](Component& component) {
        // False for a component that a hook switched on during this run: it waits for the next
        // run, after its first-frame hook.
        if (component._started) {
            (component.*kHooks.at(index))();
        }
        if ((component._unusedHooks & HookBit(hook)) != 0) {
            // Only this entry goes, so the next one stays where it is.
            list.erase(component.CreationOrder());
        }
    });
}

void HookLists::AnnouncePause(bool paused) {
    ForEach(_live, _changes, [paused](Component& component) { component.OnAppPause(paused); });
}

}  // namespace overcoat
