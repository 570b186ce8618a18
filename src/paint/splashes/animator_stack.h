#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/scene/scene.h"

namespace overcoat {

/// The idle copies of a template, each there once. It grows by ten when it runs dry.
template <class Animator>
class AnimatorStack {
public:
    using Prepare = std::function<void(Animator&)>;

    AnimatorStack(ObjectTemplate objectTemplate, int amount)
        : _template(std::move(objectTemplate)), _amount(amount) {}

    /// Builds the first copies; `prepare` is called for these and for all later ones.
    void Fill(SceneObject& parent, Prepare prepare) {
        _parent = parent;
        _prepare = std::move(prepare);
        _idle.clear();
        Grow(_amount);
    }

    Animator& Take() {
        if (_idle.empty()) {
            Grow(kGrowth);
        }
        Animator& top = *_idle.back();
        _idle.pop_back();
        return top;
    }

    void Return(Animator& animator) {
        if (std::find(_idle.begin(), _idle.end(), &animator) == _idle.end()) {
            _idle.emplace_back(animator);
        }
    }

private:
    static constexpr int kGrowth = 10;

    void Grow(int count) {
        for (int i = 0; i < count; ++i) {
            auto& animator = Scene::Instantiate(_template, *_parent).template Get<Animator>();
            _prepare(animator);
            Return(animator);
        }
    }

    ObjectTemplate _template;
    int _amount;
    Ref<SceneObject> _parent;
    Prepare _prepare;
    std::vector<Ref<Animator>> _idle;
};

}  // namespace overcoat
