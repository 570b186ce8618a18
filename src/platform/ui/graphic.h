#pragma once

#include "platform/math/color.h"
#include "platform/ui/rect_transform.h"

namespace overcoat::ui {

class Painter;

/// Something drawn in its object's rectangle, under the object's children. An object has one at
/// most; disabling it hides it.
class Graphic : public Element {
public:
    /// Multiplies a picture; is the colour of a text's letters.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    virtual void Paint(Painter& painter) const = 0;

protected:
    explicit Graphic(Color color) : _color(color) {}

private:
    Color _color;
};

}  // namespace overcoat::ui
