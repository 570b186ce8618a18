#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/event.h"

namespace overcoat {

using JavaArgument = std::variant<std::monostate, int, std::string>;

/// A class on the Java side whose static methods the game calls.
class JavaClass {
public:
    virtual ~JavaClass() = default;
    virtual void CallStatic(std::string_view method, const JavaArgument& argument) = 0;
};

/// Implemented by a component that takes messages from the Java side.
class JavaMessageListener {
public:
    virtual ~JavaMessageListener() = default;
    virtual void OnJavaMessage(std::string_view method, const std::string& text) = 0;
};

/// The way to and from a phone's Java side. On a desktop, stand-ins register under the class names.
class JavaBridge {
public:
    /// The bridge does not own `javaClass`.
    static void Register(std::string_view className, Ref<JavaClass> javaClass);
    /// Empty when there is no such class.
    static Ref<JavaClass> Bind(std::string_view className);

    /// Delivers `text` at the start of the next frame to the scene object of that name.
    static void Send(std::string objectName, std::string method, std::string text);

    /// Asks for a short note over the game; whatever can show one listens to `ToastRequested`.
    static void ShowToast(const std::string& text);
    static Event<const std::string&>& ToastRequested();
};

}  // namespace overcoat
