#pragma once

#include <string>
#include <string_view>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "scenes/ui/placement.h"
#include "scenes/ui/theme.h"

namespace overcoat::kit {

/// Where a builder adds its child: an object, or any component of it, or a `Ref` to either.
class Parent {
public:
    Parent(SceneObject& object) : _object(object) {}
    Parent(const Component& component) : _object(component.Object()) {}

    template <class T>
    Parent(const Ref<T>& reference) : Parent(*reference) {}

    SceneObject& Object() const { return _object; }

private:
    SceneObject& _object;
};

/// `sortOrder` is one of the theme's.
ui::Canvas& ScreenCanvas(Parent parent, std::string name, int sortOrder);
/// A canvas in the scene whose units are `worldUnitsPerUnit` long.
ui::Canvas& WorldCanvas(Parent parent, std::string name, Vec2 size, float worldUnitsPerUnit);

/// An empty rectangle.
ui::RectTransform& Group(Parent parent, std::string name, const ui::Placement& place = Stretch());
/// The part of a canvas that is clear of notches.
ui::RectTransform& SafeArea(Parent canvas);
ui::Layout& Row(Parent parent, const ui::Placement& place, float spacing, Vec2 alignment = kCenter);
ui::Layout& Column(Parent parent, const ui::Placement& place, float spacing, Vec2 alignment = kTop);
ui::Layout& Grid(Parent parent, const ui::Placement& place, Vec2 spacing, Vec2 alignment = kTop);

/// `assets/icons/<name>.svg`.
ui::SpriteRef IconSprite(std::string_view name);
ui::Image& Icon(Parent parent, std::string_view name, const ui::Placement& place);
/// Any sprite, as large as fits; it may be null until later.
ui::Image& Picture(Parent parent, ui::SpriteRef sprite, const ui::Placement& place);
/// `assets/ui/<name>.svg`, stretched and tinted. White ones: "rounded", "pill", "circle", "ring",
/// "frame", "card", "bar", "glow", "rays", "sparkle", "fade", "splat_1" to "splat_3". Coloured
/// ones: "tile" (raised, on a panel), "well" (sunk into a panel), "knob", "stick_base".
ui::Image& Shape(Parent parent, std::string_view name, const ui::Placement& place,
                 Color color = {});
/// A plain rectangle of colour.
ui::Image& Solid(Parent parent, const ui::Placement& place, Color color);

/// Outlined text that shrinks to its width. The style's defaults are the theme's.
ui::Text& Label(Parent parent, std::string markup, const ui::Placement& place,
                ui::TextStyle style = {});
/// Wrapped running text without an outline, from the top left.
ui::Text& Paragraph(Parent parent, std::string markup, const ui::Placement& place,
                    float size = theme::kBodyText);

}  // namespace overcoat::kit
