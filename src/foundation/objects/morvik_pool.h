#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "platform/core/ref.h"
#include "platform/scene/scene.h"

namespace overcoat {

/// Hands out copies of a template object, first in, first out, and grows by one when it is empty.
/// It never switches, resets or destroys an item: that is its user's business.
template <class T>
class MorvikPool {
public:
    MorvikPool() = default;
    /// The top object of `objectTemplate` carries the `T`.
    MorvikPool(ObjectTemplate objectTemplate, int count)
        : _template(std::move(objectTemplate)), _count(count) {}

    /// Makes `count` more items under `parent`. `onInstantiated` may be empty; it runs for each of
    /// them and for every item made later.
    void GenerateItems(std::function<void(T&)> onInstantiated, SceneObject& parent) {
        _onInstantiated = std::move(onInstantiated);
        _parent = parent;
        for (int made = 0; made < _count; ++made) {
            GenerateNewItem();
        }
    }

    /// Refuses, with an error, to make an item before `GenerateItems` has given it a parent.
    T& RequestItem() {
        if (_items.empty()) {
            GenerateNewItem();
        }
        const Ref<T> item = _items.front();
        _items.pop_front();
        return *item;
    }

    /// An item that is returned twice is handed out twice.
    void ReturnItem(T& item) { _items.emplace_back(item); }

private:
    void GenerateNewItem() {
        if (!_parent) {
            throw std::logic_error("The pool of " + TypeName(typeid(T)) +
                                   " has to make its items before it hands them out");
        }
        T& item = Scene::Instantiate(_template, *_parent).template Get<T>();
        if (_onInstantiated) {
            _onInstantiated(item);
        }
        _items.emplace_back(item);
    }

    ObjectTemplate _template;
    int _count = 0;
    std::deque<Ref<T>> _items;
    std::function<void(T&)> _onInstantiated;
    Ref<SceneObject> _parent;
};

}  // namespace overcoat
