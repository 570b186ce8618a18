#pragma once

#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"

namespace overcoat::ui {

enum class Flow { Row, Column, Grid };

/// Lines up the active children of its object, in their order, after every frame's hooks. Children
/// keep their sizes. A grid fills rows from the top left, with cells the size of its first child.
class Layout final : public Element {
public:
    struct Settings {
        Flow flow = Flow::Row;
        Vec2 spacing;
        Insets padding;
        Vec2 alignment{0.5F, 0.5F};  ///< Where the children gather, from the bottom left.
        int columns = 0;             ///< Of a grid; 0 for as many as fit.
        bool fitsContent = false;  ///< Takes the children's length: a row's width, else the height.
    };

    explicit Layout(const Settings& settings) : _settings(settings) {}

    /// For a caller that needs the places before the end of the frame.
    void Arrange();

private:
    void OnAfterFrame() override { Arrange(); }
    int CountColumns(const std::vector<RectTransform*>& children) const;

    Settings _settings;
};

}  // namespace overcoat::ui
