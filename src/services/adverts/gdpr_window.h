#pragma once

#include <string>

#include "platform/device/device.h"
#include "platform/ui/text.h"

namespace overcoat {

/// The links of the consent panel.
class GDPRWindow {
public:
    static void OpenPrivacyPolicy() { Device::OpenSitePage("/policy#privacy"); }
    static void OpenTerms() { Device::OpenSitePage("/policy#terms"); }
};

/// Collects messages in a text, one to a line.
class GDPRDebug : public Component {
public:
    explicit GDPRDebug(ui::Text& text) : _text(text) {}

    void ShowMessage(const std::string& message) {
        _message += message + "\n";
        _text->SetPlainText(_message);
    }

private:
    Ref<ui::Text> _text;
    std::string _message;
};

}  // namespace overcoat
