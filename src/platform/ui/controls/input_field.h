#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/ui/controls/control.h"

namespace overcoat {
struct TextEdit;
}

namespace overcoat::ui {

class Image;
class Text;

/// One line of plain text that the player types, with an input method or without. A click starts
/// the editing; Enter, the back key or a press anywhere else ends it.
class InputField final : public Control {
public:
    /// The text is left-aligned and shrinks to fit; the caret is its child, docked at its left,
    /// and widens to mark a selection.
    struct Links {
        Ref<Text> text;
        Ref<Text> placeholder;
        Ref<Image> caret;
    };

    /// `maxLength` counts characters.
    InputField(int maxLength, Links links);

    /// Raised with the text when the editing ends.
    Event<const std::string&> onEndEdit;

    std::string GetText() const;
    /// Cut to the longest length, and without control characters.
    void SetText(std::string_view text);
    /// Shown while the field is empty.
    Text& Placeholder() const { return *_links.placeholder; }

    bool IsEditing() const { return _editing; }
    /// Starts the editing with all the text selected, so that typing replaces it.
    void Activate();
    /// Ends the editing, if there is any.
    void Deactivate();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnFrame() override;
    void OnDisable() override;
    void Apply(const TextEdit& edit);
    void Insert(std::string_view text);
    void Show();
    void PlaceCaret();

    std::size_t _maxLength;
    Links _links;
    std::u32string _characters;
    std::u32string _composition;  ///< What the input method has not finished, shown at the caret.
    std::size_t _caret = 0;
    float _blinkTime = 0.0F;
    bool _editing = false;
    bool _allSelected = false;
};

}  // namespace overcoat::ui
