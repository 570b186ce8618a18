/*
 * The small builders from which the screens are put together. Nearly all of them go through Group,
 * which adds a placed rectangle under the parent, and then put one component on its object. They
 * return a reference to that component, while the object itself belongs to the scene, so callers
 * can chain further settings without owning anything.
 */
#include "scenes/ui/basics.h"

#include <utility>

#include "foundation/loader/safe_area_fitter.h"

namespace overcoat::kit {
namespace {

ui::Image& AddImage(Parent parent, std::string_view name, const ui::Placement& place,
                    ui::Image::Settings settings) {
    return Group(parent, std::string(name), place).Object().Add<ui::Image>(std::move(settings));
}

ui::Layout& AddLayout(Parent parent, std::string name, const ui::Placement& place,
                      const ui::Layout::Settings& settings) {
    return Group(parent, std::move(name), place).Object().Add<ui::Layout>(settings);
}

}  // namespace

// Adds a plain child instead of going through Group, so it takes no placement.
ui::Canvas& ScreenCanvas(Parent parent, std::string name, int sortOrder) {
    return parent.Object()
        .AddChild(std::move(name))
        .Add<ui::Canvas>(ui::Canvas::Settings{sortOrder});
}

ui::Canvas& WorldCanvas(Parent parent, std::string name, Vec2 size, float worldUnitsPerUnit) {
    SceneObject& object = Group(parent, std::move(name), Sized(size)).Object();
    // `size` is in canvas units, and the scale turns them into the parent's: 100 units at 0.01 are
    // 1 unit wide.
    object.SetUniformScale(worldUnitsPerUnit);
    return object.Add<ui::Canvas>(ui::Canvas::Settings{.space = ui::CanvasSpace::World});
}

ui::RectTransform& Group(Parent parent, std::string name, const ui::Placement& place) {
    return ui::AddRect(parent.Object(), std::move(name), place);
}

ui::RectTransform& SafeArea(Parent canvas) {
    // What is placed in the returned rectangle follows the fitter, while what is placed on the
    // canvas itself, such as a wallpaper, does not.
    return Group(canvas, "SafeArea").Object().Add<SafeAreaFitter>().Rectangle();
}

ui::Layout& Row(Parent parent, const ui::Placement& place, float spacing, Vec2 alignment) {
    // The spacing applies along the row alone. Column does the same downwards, and Grid takes a
    // spacing for both directions.
    return AddLayout(parent, "Row", place, {ui::Flow::Row, {spacing, 0.0F}, {}, alignment});
}

ui::Layout& Column(Parent parent, const ui::Placement& place, float spacing, Vec2 alignment) {
    return AddLayout(parent, "Column", place, {ui::Flow::Column, {0.0F, spacing}, {}, alignment});
}

ui::Layout& Grid(Parent parent, const ui::Placement& place, Vec2 spacing, Vec2 alignment) {
    return AddLayout(parent, "Grid", place, {ui::Flow::Grid, spacing, {}, alignment});
}

ui::SpriteRef IconSprite(std::string_view name) {
    return ui::LoadSprite("icons/" + std::string(name));
}

ui::Image& Icon(Parent parent, std::string_view name, const ui::Placement& place) {
    return AddImage(parent, "Icon", place, {.sprite = IconSprite(name), .keepAspect = true});
}

// Takes a loaded sprite, or a null one when the owner supplies the picture later. Like Icon, it
// keeps the sprite's proportions inside `place`.
ui::Image& Picture(Parent parent, ui::SpriteRef sprite, const ui::Placement& place) {
    return AddImage(parent, "Picture", place, {.sprite = std::move(sprite), .keepAspect = true});
}

// `name` is used twice: "pill" loads "ui/pill" and also names the object, so code that looks for
// the object by name depends on the sprite. The proportions are not kept, so the shape fills its
// rectangle.
ui::Image& Shape(Parent parent, std::string_view name, const ui::Placement& place, Color color) {
    return AddImage(parent, name, place, {ui::LoadSprite("ui/" + std::string(name)), color});
}

// Has no sprite, so the colour alone fills the rectangle.
ui::Image& Solid(Parent parent, const ui::Placement& place, Color color) {
    return AddImage(parent, "Solid", place, {.color = color});
}

ui::Text& Label(Parent parent, std::string markup, const ui::Placement& place,
                ui::TextStyle style) {
    return Group(parent, "Label", place)
        .Object()
        .Add<ui::Text>(std::move(style), std::move(markup));
}

// A Label for running text: it wraps, starts at the top left and has no outline.
ui::Text& Paragraph(Parent parent, std::string markup, const ui::Placement& place, float size) {
    return Label(parent, std::move(markup), place,
                 {.size = size,
                  .align = ui::Align::Left,
                  .verticalAlign = ui::VerticalAlign::Top,
                  .fit = ui::TextFit::Wrap,
                  .outline = 0.0F});
}

}  // namespace overcoat::kit
