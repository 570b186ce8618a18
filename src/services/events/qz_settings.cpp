#include "services/events/qz_settings.h"

#include <utility>

namespace overcoat {

QZSettings::Values& QZSettings::Settings() {
    if (!GetInstance()) {
        Scene::Create("QZSettings").Add<QZSettings>(Values());
    }
    return GetInstance()->_values;
}

QZSettings::QZSettings(Values values) : _values(std::move(values)) {}

void QZSettings::OnAttach() {
    // Published at once, as the first event may be posted from an earlier creation hook.
    SingletonMono::OnCreate();
    Object().KeepAcrossScenes();
}

}  // namespace overcoat
