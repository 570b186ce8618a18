#pragma once

#include "platform/device/date_time.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace overcoat {

struct WebReply;

/// Shows the date that the site `dateHost` gives in its "Date" header, twice a second while it is
/// switched on.
class NetTime : public Component {
public:
    explicit NetTime(ui::Text& textTime) : _textTime(textTime) {}

    /// The site's date in local time: the device's own on any failure, and the earliest date for a
    /// reply without one.
    static DateTime GetNetDateTime();

    /// Asks the site for anything at all, and blocks for up to 3 s.
    static WebReply AskDateHost();
    /// The date in the first "Date" header of a successful reply, in UTC.
    static std::optional<DateTime> DateOf(const WebReply& reply);

private:
    void OnEnable() override;
    Routine ShowTime();

    Ref<ui::Text> _textTime;
};

}  // namespace overcoat
