/*
 * Edits a line of text held as code points, with the unfinished text of an input method kept
 * apart. `Activate` starts the typing, whose edits arrive in `Apply`; that changes the characters,
 * the caret or the composition, and `Show` redraws them. `OnFrame` blinks the caret and watches
 * for presses elsewhere, and `Deactivate` stops the typing and reports the text. The caret index
 * must stay within 0 and the number of characters, since insertions and erasures use it unchecked.
 */
#include "platform/ui/controls/input_field.h"

#include <algorithm>
#include <utility>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer/picking.h"
#include "platform/ui/text.h"
#include "platform/ui/text/utf8.h"

namespace overcoat::ui {
namespace {

constexpr float kCaretWidth = 2.5F;
constexpr float kSelectionAlpha = 0.35F;
constexpr float kBlinkPeriod = 1.0F;  ///< Seconds.
constexpr char32_t kDelete = 0x7F;

}  // namespace

InputField::InputField(int maxLength, Links links)
    : _maxLength(static_cast<std::size_t>(maxLength)), _links(std::move(links)) {
    Show();
}

std::string InputField::GetText() const {
    return EncodeUtf8(_characters);
}

void InputField::SetText(std::string_view text) {
    _characters.clear();
    _caret = 0;
    Insert(text);
    Show();
}

void InputField::Activate() {
    if (!IsLive() || !IsUsable()) {
        return;
    }
    // Only the first call starts the typing; a further one while editing just selects all the text
    // again. The callback tests its `Ref` before each edit.
    if (!std::exchange(_editing, true)) {
        Input::StartTyping(Rectangle().ScreenBounds(),
                           [field = Ref<InputField>(this)](const TextEdit& edit) {
                               if (field) {
                                   field->Apply(edit);
                               }
                           });
    }
    _caret = _characters.size();
    _allSelected = !_characters.empty();
    Show();
}

void InputField::Deactivate() {
    // The flag is cleared first, so the event is raised once even if a Finish edit, an outside
    // press and a disabling follow each other. An unfinished composition is dropped and is not in
    // the text reported.
    if (std::exchange(_editing, false)) {
        Input::StopTyping();
        _composition.clear();
        Show();
        onEndEdit(GetText());
    }
}

void InputField::OnPointerClick(const PointerEvent& /*event*/) {
    const bool wasEditing = _editing;
    Activate();
    // A second click gives up the selection, in order to add to the text.
    _allSelected = _allSelected && !wasEditing;
    Show();
}

void InputField::OnFrame() {
    if (!_editing) {
        return;
    }
    _blinkTime += Time::UnscaledDelta();
    PlaceCaret();
    const bool pressedElsewhere = std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && ControlAt(touch.position) != &Object();
    });
    if (pressedElsewhere) {
        Deactivate();
    }
}

void InputField::OnDisable() {
    Control::OnDisable();
    Deactivate();
}

void InputField::Apply(const TextEdit& edit) {
    using Kind = TextEdit::Kind;
    // Clearing a composition that is already empty changes nothing, and must not give up the
    // selection below.
    if (edit.kind == Kind::Compose && edit.text.empty() && _composition.empty()) {
        return;
    }
    const bool changesText = edit.kind == Kind::Insert || edit.kind == Kind::Compose ||
                             edit.kind == Kind::Backspace || edit.kind == Kind::Delete;
    // An edit that gets here ends the selection, but only one that changes text clears what was
    // selected: after Left the text stays, and the caret goes one back from the end.
    if (std::exchange(_allSelected, false) && changesText) {
        SetText("");
    }
    switch (edit.kind) {
        case Kind::Insert:
            _composition.clear();
            Insert(edit.text);
            break;
        case Kind::Compose:
            _composition = DecodeUtf8(edit.text);
            break;
        case Kind::Backspace:
            if (_caret > 0 && _composition.empty()) {
                _characters.erase(--_caret, 1);
            }
            break;
        case Kind::Delete:
            // At the end of the text this erases nothing, since `erase` accepts a position equal
            // to the size.
            _characters.erase(_caret, 1);
            break;
        case Kind::Left:
            _caret -= std::min<std::size_t>(_caret, 1);
            break;
        case Kind::Right:
            _caret = std::min(_caret + 1, _characters.size());
            break;
        case Kind::Home:
            _caret = 0;
            break;
        case Kind::End:
            _caret = _characters.size();
            break;
        case Kind::Finish:
            Deactivate();
            break;
    }
    Show();
}

void InputField::Insert(std::string_view text) {
    for (const char32_t character : DecodeUtf8(text)) {
        if (character >= U' ' && character != kDelete && _characters.size() < _maxLength) {
            _characters.insert(_caret++, 1, character);
        }
    }
}

void InputField::Show() {
    // Working on a copy keeps the composition out of `_characters`, so it counts neither toward
    // the length limit nor in `GetText`.
    const std::u32string shown = std::u32string(_characters).insert(_caret, _composition);
    _links.text->SetPlainText(EncodeUtf8(shown));
    _links.placeholder->SetEnabled(shown.empty());
    _links.caret->SetEnabled(_editing);
    // Restarts the blink in its lit half, so the caret is visible right after an edit.
    _blinkTime = 0.0F;
}

void InputField::PlaceCaret() {
    Image& caret = *_links.caret;
    const float reach = _links.text->WidthOfFirst(_caret + _composition.size());
    // At 1.7 seconds the remainder is 0.7, past the half, so the caret's alpha is 0; at 1.2
    // seconds it is 1.
    const bool isLit = Repeat(_blinkTime, kBlinkPeriod) < kBlinkPeriod / 2.0F;
    caret.Rectangle().SetAnchoredPosition({_allSelected ? 0.0F : reach, 0.0F});
    caret.Rectangle().SetWidth(_allSelected ? reach : kCaretWidth);
    caret.SetAlpha(_allSelected ? kSelectionAlpha : static_cast<float>(isLit));
}

}  // namespace overcoat::ui
