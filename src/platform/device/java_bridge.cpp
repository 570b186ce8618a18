/*
 * Connects game code with named `JavaClass` objects and carries messages to scene objects. `Send`
 * queues a message, and the work that `BridgeState` adds to the `Messages` phase delivers it.
 * Classes, queue and toast event belong to one service and end with the run.
 */
#include "platform/device/java_bridge.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace overcoat {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string text;
};

void Deliver(const Message& message) {
    // The name is looked up at delivery, not when the message is sent, so the object may appear in
    // between.
    SceneObject* object = Scene::Find(message.objectName);
    const auto tell = [&](JavaMessageListener& listener) {
        listener.OnJavaMessage(message.method, message.text);
    };
    if (object == nullptr || !object->Notify<JavaMessageListener>(tell)) {
        Log::Error("Nothing takes messages for \"{}\"", message.objectName);
    }
}

struct BridgeState {
    // `std::less<>` lets `Bind` search by `string_view` without building a string.
    std::map<std::string, Ref<JavaClass>, std::less<>> classes;
    std::vector<Message> messages;
    Event<const std::string&> toastRequested;

    BridgeState() {
        Runtime::OnPhase(FramePhase::Messages, [this] {
            // Takes the whole queue first. A listener may therefore call `Send` without disturbing
            // this loop, and its message waits for the next time the phase runs.
            for (const Message& message : std::exchange(messages, {})) {
                Deliver(message);
            }
        });
    }
};

BridgeState& State() {
    return Runtime::Service<BridgeState>();
}

}  // namespace

void JavaBridge::Register(std::string_view className, Ref<JavaClass> javaClass) {
    State().classes.insert_or_assign(std::string(className), std::move(javaClass));
}

Ref<JavaClass> JavaBridge::Bind(std::string_view className) {
    const auto entry = State().classes.find(className);
    // An unknown name gives an empty `Ref`, which callers must test before use.
    return entry != State().classes.end() ? entry->second : nullptr;
}

void JavaBridge::Send(std::string objectName, std::string method, std::string text) {
    State().messages.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void JavaBridge::ShowToast(const std::string& text) {
    ToastRequested()(text);
}

Event<const std::string&>& JavaBridge::ToastRequested() {
    return State().toastRequested;
}

}  // namespace overcoat
