/*
 * Runs an edit from focus to end. Selection through the event system drives the focused flag;
 * typed text is applied to a copy, which SetText commits before it refreshes the labels and raises
 * the change event. Return ends the edit by clearing the selection, so OnDeselect is the one place
 * that raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::SetText(std::string value) {
    if (characterLimit > 0) {
        // Decoding first makes the cut fall between characters: with a limit of 2, "añb" becomes
        // "añ", which is three bytes.
        const std::u32string chars = utf8::Decode(value);
        if (chars.size() > static_cast<std::size_t>(characterLimit)) {
            value.clear();
            for (int i = 0; i < characterLimit; ++i) utf8::Append(value, chars[static_cast<std::size_t>(i)]);
        }
    }
    // Equal text raises nothing, so a listener that sets the same text again does not loop.
    if (value == text) return;
    text = std::move(value);
    UpdateLabels();
    onValueChanged.Invoke(text);
}

void InputField::Focus() {
    if (IsActiveAndEnabled() && IsInteractable()) EventSystem::Current().SetSelected(&GetNode());
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) { Focus(); }

void InputField::OnDeselect() {
    if (!focused) return;
    focused = false;
    onEndEdit.Invoke(text);
}

void InputField::OnDisable() {
    if (focused && EventSystem::Current().Selected() == &GetNode()) EventSystem::Current().SetSelected(nullptr);
}

void InputField::Update() { TypeText(Input::InputString()); }

void InputField::TypeText(const std::string& typed) {
    if (!focused || typed.empty()) return;
    std::string edited = text;
    const bool submitted = Type(edited, typed);
    // Committed once per batch and before the deselect, so onEndEdit receives the final text.
    SetText(std::move(edited));
    if (submitted) EventSystem::Current().SetSelected(nullptr);
}

bool InputField::Type(std::string& edited, const std::string& typed) const {
    const std::size_t limit = characterLimit > 0 ? static_cast<std::size_t>(characterLimit) : std::u32string::npos;
    std::size_t length = utf8::Length(edited);
    for (char32_t c : utf8::Decode(typed)) {
        // Whatever follows the return in the same batch is dropped.
        if (c == U'\n' || c == U'\r') return true;
        if (c == U'\b') {
            if (length > 0) --length;
            utf8::PopBack(edited);
            continue;
        }
        if (c < 0x20 || c == 0x7F || length >= limit) continue;  // control characters, or full
        utf8::Append(edited, c);
        ++length;
    }
    return false;
}

void InputField::UpdateLabels() {
    if (textComponent) {
        textComponent->richText = false;  // what a player types is shown as typed, never as markup
        textComponent->SetText(text);
    }
    if (placeholder) placeholder->SetEnabled(text.empty());
}

}  // namespace engine
