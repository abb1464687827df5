#pragma once

#include "display/native_view.h"
#include "display/text.h"

namespace kob {

/// The kind of text that a field takes, which chooses the keyboard.
enum class InputType { Text, Email, Number, Password };

/// The platform's single-line editor, with cursor, selection, paste and input methods.
class TextField final : public NativeView {
public:
    enum class Background { Native, None };

    TextField(Stage& stage, const QString& text, const TextStyle& style, InputType type,
              Background background);

    [[nodiscard]] QString text() const;
    /// The text as it is drawn: a password shows one mask for each character.
    [[nodiscard]] QString shownText() const;
    /// Does not count as a change.
    void setText(const QString& text);
    /// Gives the field the keyboard.
    void takeFocus();
    /// Makes the word that an input method is still composing part of the text. Counts as a change.
    void commitComposedText();

    Action onChange;
    Action onSubmit;
    /// Something else has taken the keyboard.
    Action onFocusLost;
};

} // namespace kob
