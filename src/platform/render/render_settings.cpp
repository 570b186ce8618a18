/*
 * Fetches the settings that all cameras share from the runtime's services.
 */
#include "platform/render/render_settings.h"

#include "platform/core/runtime.h"

namespace overcoat {

RenderSettings& RenderSettings::Current() {
    return Runtime::Service<RenderSettings>();
}

}  // namespace overcoat
