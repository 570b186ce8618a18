#pragma once

#include "platform/scene/component.h"

namespace overcoat {

class Character;
class CharacterRenderer;
class CharacterSkin;
class StageCamera;

namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

/// A display model on a pedestal, with a name tag on the canvas, standing in for a character of
/// the match on the search screen or the podium.
class StageCharacter {
public:
    struct Links {
        Ref<StageCamera> camera;
        Ref<SceneObject> pedestal;  ///< The model's parent.
        Ref<SceneObject> model;
        Ref<CharacterRenderer> renderer;
        Ref<CharacterSkin> skin;
        Ref<ui::RectTransform> labels;  ///< Its origin is at the model's feet.
        Ref<SceneObject> tag;
        Ref<ui::Image> flag;
        Ref<ui::Text> name;
    };

    explicit StageCharacter(Links links) : _links(std::move(links)) {}

    /// Takes the character's team colours, skins, name and flag.
    void Impersonate(const Character& character);
    /// Shows the place, with its feet at a position counted from the middle of the canvas.
    void Place(Vec2 position, float scale);
    void Hide();

protected:
    /// Without the model and its tag, the pedestal stands empty.
    void ShowModel(bool show);

private:
    Links _links;
};

}  // namespace overcoat
