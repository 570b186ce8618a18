#pragma once

#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/core/runtime.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace overcoat {

/// Where a run keeps its one `T`.
template <class T>
struct SingletonSlot {
    Ref<T> instance;

    static Ref<T>& Get() { return Runtime::Service<SingletonSlot>().instance; }
};

/// Base of a component `T` that publishes itself when it is created; the latest one wins.
/// A subclass that overrides `OnCreate` calls this one's too.
template <class T>
class SingletonMono : public Component {
public:
    /// Empty before the component is created and after it is destroyed.
    static Ref<T> GetInstance() { return SingletonSlot<T>::Get(); }

protected:
    void OnCreate() override { SingletonSlot<T>::Get() = dynamic_cast<T*>(this); }
};

/// A `SingletonMono` that the scene is expected to hold: `LevelController::Instance()->...`.
template <class T>
class MonoSingleton : public SingletonMono<T> {
public:
    /// Logs an error when there is none; `GetInstance` asks quietly.
    static Ref<T> Instance() {
        Ref<T> instance = SingletonMono<T>::GetInstance();
        if (!instance) {
            Log::Error("{} is null", TypeName(typeid(T)));
        }
        return instance;
    }
};

/// Base of a component `T` that makes its own object at first use and keeps it across scenes.
template <class T>
class SingletonAutoMono : public Component {
public:
    static Ref<T> GetInstance() {
        Ref<T>& instance = SingletonSlot<T>::Get();
        if (!instance) {
            SceneObject& object = Scene::Create(TypeName(typeid(T)));
            object.KeepAcrossScenes();
            instance = object.Add<T>();
        }
        return instance;
    }
};

/// Base of a plain class `T` of which a run has one, made at first use.
template <class T>
class BaseManager {
public:
    static T& GetInstance() { return Runtime::Service<T>(); }
};

}  // namespace overcoat
