/*
 * Places an object's active children in lines and, if asked, sizes the object to fit them. Arrange
 * first lets nested layouts settle, then splits the children into lines, measures them, resizes
 * its own rectangle and places line after line downwards. The order matters: each step reads sizes
 * that the one before may have changed. Rows, columns and grids differ mainly in how many children
 * CountColumns puts on a line.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <span>

namespace overcoat::ui {
namespace {

using Line = std::span<RectTransform* const>;

Vec2 Measure(Line line, float spacing) {
    // Starts one spacing short because the loop adds one for each child: widths of 10 and 20 with
    // a spacing of 5 make 35.
    Vec2 size{-spacing, 0.0F};
    for (const RectTransform* child : line) {
        size.x += child->Size().x + spacing;
        size.y = std::max(size.y, child->Size().y);
    }
    return size;
}

void PlaceLine(Line line, Vec2 topLeft, const Layout::Settings& settings) {
    const float height = Measure(line, settings.spacing.x).y;
    float left = topLeft.x;
    for (RectTransform* child : line) {
        const float bottom = topLeft.y - height + (height - child->Size().y) * settings.alignment.y;
        // A position is that of the pivot, and the local rectangle's minimum says where the bottom
        // left lies from there.
        const Vec2 pivot = Vec2{left, bottom} - child->LocalRect().min;
        child->Object().SetLocalPosition({pivot.x, pivot.y, 0.0F});
        left += child->Size().x + settings.spacing.x;
    }
}

/// The children that take part, with their own layouts done so that their sizes are final.
std::vector<RectTransform*> ArrangedChildren(const SceneObject& parent) {
    std::vector<RectTransform*> children;
    for (const SceneObject* object : parent.Children()) {
        auto* child = object->IsActive() ? object->Find<RectTransform>() : nullptr;
        if (child == nullptr) {
            continue;
        }
        if (auto* layout = object->Find<Layout>()) {
            layout->Arrange();
        }
        children.push_back(child);
    }
    return children;
}

}  // namespace

// Every flow is a stack of lines: a row is one line, and a column has a line for each child.
void Layout::Arrange() {
    const std::vector<RectTransform*> children = ArrangedChildren(Object());
    const auto columns = static_cast<std::size_t>(CountColumns(children));
    // The lines are views into `children`, which therefore must not change while they are in use.
    std::vector<Line> lines;
    Vec2 content;
    for (std::size_t first = 0; first < children.size(); first += columns) {
        lines.push_back(Line(children).subspan(first, std::min(columns, children.size() - first)));
        const Vec2 size = Measure(lines.back(), _settings.spacing.x);
        content.x = std::max(content.x, size.x);
        content.y += size.y + (first > 0 ? _settings.spacing.y : 0.0F);
    }

    const Insets& padding = _settings.padding;
    // Has to happen before the room is measured. A grid changes only its height, so the column
    // count taken from its width still holds.
    if (_settings.fitsContent && _settings.flow == Flow::Row) {
        Rectangle().SetWidth(content.x + padding.Total().x);
    } else if (_settings.fitsContent) {
        Rectangle().SetHeight(content.y + padding.Total().y);
    }

    const Vec2 room = Rectangle().Size() - padding.Total();
    const Vec2 corner = Rectangle().LocalRect().min + Vec2{padding.left, padding.bottom};
    // Y grows upwards. Content 60 high in a room of 100 at alignment 0.5 has its top 80 above the
    // corner.
    float top = corner.y + content.y + (room.y - content.y) * _settings.alignment.y;
    for (const Line line : lines) {
        const Vec2 size = Measure(line, _settings.spacing.x);
        // A grid's lines all use the widest line's width, so a short last row starts at the same
        // left edge as the others.
        const float width = _settings.flow == Flow::Grid ? content.x : size.x;
        PlaceLine(line, {corner.x + (room.x - width) * _settings.alignment.x, top}, _settings);
        top -= size.y + _settings.spacing.y;
    }
}

int Layout::CountColumns(const std::vector<RectTransform*>& children) const {
    if (_settings.flow == Flow::Column || children.empty()) {
        return 1;
    }
    if (_settings.flow == Flow::Row) {
        return static_cast<int>(children.size());
    }
    if (_settings.columns > 0) {
        return _settings.columns;
    }
    // One spacing is added because the last cell needs none after it. A room of 300 with cells of
    // 100 and a spacing of 10 gives 310 / 110, so two columns.
    const float room = Rectangle().Size().x - _settings.padding.Total().x + _settings.spacing.x;
    // At least 1, so that a first child without width can't lead to a division by zero.
    const float pitch = std::max(children.front()->Size().x + _settings.spacing.x, 1.0F);
    return std::max(FloorToInt(room / pitch), 1);
}

}  // namespace overcoat::ui
