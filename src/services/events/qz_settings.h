#pragma once

#include <string>

#include "foundation/objects/singleton.h"

namespace overcoat {

/// The event client's settings, on an object named "QZSettings" that is kept across scenes.
class QZSettings : public SingletonMono<QZSettings> {
public:
    struct Values {
        std::string appName;
        std::string url;         ///< With none, nothing is queued or sent.
        bool debugMode = false;  ///< Marks every request with "debug".
    };

    /// The scene's settings; where it has none, an object with empty ones is made.
    static Values& Settings();

    explicit QZSettings(Values values);

private:
    void OnAttach() override;

    Values _values;
};

}  // namespace overcoat
