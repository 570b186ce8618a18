/*
 * Assembles the input controls from theme shapes, then adds the platform control to the finished
 * parts and hands it the pieces it drives. `Slider` and `Switch` share one builder and differ in
 * settings, groove and colour. `Dropdown` passes `BuildOptionList` to its control as the function
 * that makes the open list, which in turn is a `ScrollList`, itself a `ScrollArea` with a layout
 * on its content. Several builders read a rectangle's size straight after making it, so placements
 * must already resolve to real sizes.
 */
#include "scenes/ui/inputs.h"

#include <algorithm>
#include <utility>

#include "scenes/ui/buttons.h"
#include "scenes/ui/motion.h"
#include "scenes/ui/panels.h"

namespace overcoat::kit {
namespace {

constexpr float kOptionHeight = 48.0F;
constexpr float kOptionGap = 4.0F;
constexpr float kListPadding = 14.0F;
constexpr float kMostOptionsShown = 5.5F;  ///< Half a row shows that there are more.

/// `groove` is how far the track keeps from the knob's top and bottom, as a share of its size.
SliderParts AddSlider(ui::RectTransform& area, const ui::Slider::Settings& settings, float groove,
                      Color color) {
    // The height sets everything: at 44 with a groove of 0.22 the track keeps 9.68 from the top
    // and bottom.
    const float knob = area.Size().y;
    const float inset = knob * groove;
    Shape(Shape(area, "pill", Stretch(inset), theme::kInk), "pill", Stretch(3), theme::kSlate);
    // Half a knob shorter at each end, so the knob's middle can run the full length of this
    // rectangle while the knob stays inside the area.
    ui::RectTransform& travel = Group(area, "Travel", Stretch({knob / 2, 0, knob / 2, 0}));
    // The left inset reaches back out of `travel` to the track's inner edge: with a knob of 44 it
    // is 9.68 + 3 - 22 = -9.32, which is 12.68 from the area's left.
    ui::Image& fill =
        Shape(travel, "bar", Stretch({inset + 3 - knob / 2, inset + 3, 0, inset + 3}), color);
    ui::Image& handle = Shape(travel, "knob", At(kLeft, {}, {knob, knob}));
    return {area.Object().Add<ui::Slider>(settings,
                                          ui::Slider::Links{fill.Rectangle(), handle.Rectangle()}),
            handle};
}

/// Below the drop-down, but never off the canvas.
ui::Placement ListPlace(const ui::RectTransform& layer, const ui::Dropdown& dropdown) {
    // Goes by way of screen pixels because the drop-down and the layer need not share a parent.
    const Rect pixels = dropdown.Rectangle().ScreenBounds();
    const Rect box{layer.ScreenToLocal(pixels.min), layer.ScreenToLocal(pixels.max)};
    const float rows = std::min(static_cast<float>(dropdown.Options().size()), kMostOptionsShown);
    // Three options give 3 * 52 + 28 = 184; ten are cut to 5.5 rows, or 314, and the rest scroll.
    const float height = rows * (kOptionHeight + kOptionGap) + 2.0F * kListPadding;
    // The list's lower edge stops at the layer's. With the drop-down's bottom at -200, a height of
    // 314 and the layer ending at -360, the edge moves from -514 to -360 and the list covers part
    // of the drop-down. The result is an offset from the layer's middle, so local coordinates must
    // start there.
    const float middle = std::max(box.min.y - height, layer.LocalRect().min.y) + height / 2.0F;
    return At({box.Center().x, middle}, {box.Size().x, height});
}

std::vector<Ref<ui::Button>> BuildOptionList(SceneObject& layer, const ui::Dropdown& dropdown) {
    ui::Image& panel = Panel(layer, ListPlace(ui::RectTransform::Of(layer), dropdown));
    ui::RectTransform& list =
        ScrollList(panel, "options", Stretch(kListPadding), ui::Flow::Column, kOptionGap).Content();
    std::vector<Ref<ui::Button>> buttons;
    for (const std::string& option : dropdown.Options()) {
        // Taken before the button is added, so names, indices and the returned order all follow
        // `Options()`.
        const auto index = static_cast<int>(buttons.size());
        // Captions are markup, so the option is escaped to show as plain text.
        const ButtonLook look{.tone = index == dropdown.Value() ? Tone::Blue : Tone::Navy,
                              .caption = ui::Text::Escape(option)};
        buttons.push_back(Button(list, "option" + std::to_string(index),
                                 Sized({list.Size().x, kOptionHeight}), look)
                              .button);
    }
    return buttons;
}

}  // namespace

SliderParts Slider(Parent parent, std::string name, const ui::Placement& place) {
    return AddSlider(Group(parent, std::move(name), place), {}, 0.22F, theme::kYellow);
}

SliderParts Switch(Parent parent, std::string name, const ui::Placement& place) {
    return AddSlider(Group(parent, std::move(name), place),
                     {.wholeNumbers = true, .jumpsToPress = false}, 0.06F, theme::kGreen);
}

ui::Toggle& Toggle(Parent parent, std::string name, const ui::Placement& place,
                   std::string caption) {
    ui::RectTransform& area = Group(parent, std::move(name), place);
    const float side = area.Size().y;
    ui::Image& box = Shape(area, "well", Dock(kLeft, {}, {side, side}));
    Label(area, std::move(caption), Stretch({side + 12, 0, 0, 0}),
          {.size = theme::kBodyText, .align = ui::Align::Left});
    // The tick's object goes to the toggle, while the squash sits on the box so that the caption
    // keeps its scale.
    auto& toggle = area.Object().Add<ui::Toggle>(Icon(box, "check", Stretch(2)).Object());
    box.Object().Add<Squash>(toggle);
    return toggle;
}

ui::Dropdown& Dropdown(Parent parent, std::string name, const ui::Placement& place,
                       std::vector<std::string> options) {
    ui::RectTransform& area = Group(parent, std::move(name), place);
    ui::Image& face = Shape(area, "button_navy", Stretch());
    Icon(face, "chevron_down", At(kRight, {-28, 2}, {26, 26}));
    // The right inset of 48 clears the chevron, which spans 15 to 41 from that edge.
    ui::Text& caption = Label(face, "", Stretch({20, 0, 48, 5}),
                              {.size = theme::kBodyText, .align = ui::Align::Left});
    auto& dropdown = area.Object().Add<ui::Dropdown>(caption, BuildOptionList);
    dropdown.SetOptions(std::move(options));
    face.Object().Add<Squash>(dropdown);
    return dropdown;
}

ui::InputField& TextField(Parent parent, std::string name, const ui::Placement& place,
                          std::string placeholder, int maxLength) {
    ui::Image& well = Shape(parent, "well", place);
    well.Object().SetName(std::move(name));
    const ui::Placement inside = Stretch({16, 0, 16, 0});
    ui::TextStyle style{.size = theme::kBodyText, .align = ui::Align::Left, .outline = 0.0F};
    ui::Text& text = Label(well, "", inside, style);
    // The style is shared: the typed text above took the default colour, and only the hint gets
    // this one.
    style.color = theme::kMuted.WithAlpha(0.55F);
    ui::Text& hint = Label(well, std::move(placeholder), inside, style);
    // A child of the text, 24 * 1.25 = 30 high and without width at first.
    ui::Image& caret = Solid(text, Dock(kLeft, {}, {0, style.size * 1.25F}), theme::kYellow);
    return well.Object().Add<ui::InputField>(maxLength, ui::InputField::Links{text, hint, caret});
}

ui::ScrollView& ScrollArea(Parent parent, std::string name, const ui::Placement& place,
                           ui::Axis axis) {
    ui::RectTransform& view = Group(parent, std::move(name), place);
    view.Object().Add<ui::Mask>();
    // The pivot is on the leading edge, so a change of length moves only the far end. The other
    // direction uses the same idea with `Band` at the top.
    const ui::Placement alongLeft{kBottomLeft, kTopLeft, kLeft, {}, {view.Size().x, 0}};
    const ui::Placement start =
        axis == ui::Axis::Horizontal ? alongLeft : Band(kTop, 0, view.Size().y);
    return view.Object().Add<ui::ScrollView>(axis, Group(view, "Content", start));
}

ui::ScrollView& ScrollList(Parent parent, std::string name, const ui::Placement& place,
                           ui::Flow flow, float spacing) {
    const bool isRow = flow == ui::Flow::Row;
    ui::ScrollView& view = ScrollArea(parent, std::move(name), place,
                                      isRow ? ui::Axis::Horizontal : ui::Axis::Vertical);
    view.Content().Object().Add<ui::Layout>(
        ui::Layout::Settings{.flow = flow, .spacing = {spacing, spacing}, .fitsContent = true});
    return view;
}

}  // namespace overcoat::kit
