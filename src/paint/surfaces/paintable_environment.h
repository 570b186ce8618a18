#pragma once

#include "paint/surfaces/paintable_object.h"

namespace overcoat {

/// A wall or a prop: it shows paint, but counts for nobody.
class PaintableEnvironment : public PaintableObject {
public:
    using PaintableObject::PaintableObject;
};

}  // namespace overcoat
