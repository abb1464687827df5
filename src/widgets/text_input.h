#pragma once

#include "display/text_field.h"
#include "widgets/control.h"
#include "widgets/shapes.h"
#include "widgets/texts.h"

namespace kob {

/// A value that a tap opens for typing.
///
/// While it is being edited, a native field takes the place of the value and a tap anywhere else ends the
/// editing. A page around it slides to keep it clear of the keyboard.
class EditableField : public Control {
public:
    ~EditableField() override;

    Action start_funct;
    /// After every change of the text.
    Action edit_funct;
    /// After the submit key has ended the editing, and before `end_funct`.
    Action submited_funct;
    Action end_funct;

    /// The value, with every apostrophe as a right single quotation mark.
    [[nodiscard]] QString getVal() const;
    void setVal(const QString& value);

    /// Starts the editing, unless it is under way.
    void setFocus();
    /// Ends the editing, if it is under way.
    void endEditing();
    [[nodiscard]] bool isEditing() const { return input_ != nullptr; }

protected:
    struct Style {
        InputType inputType = InputType::Text;
        QColor color = app_text_color;
        double inputHeight = 38;
        TextField::Background background = TextField::Background::Native;
        /// Of the white that lies over the screen during the editing.
        double overlayAlpha = 0;
        bool movesPage = true;
        std::optional<qsizetype> mostBytes;
    };

    EditableField(Stage& stage, const Style& style);

    /// Where the value stands. A subclass places it, and then calls `placeInput`.
    WrappedText& text_;
    void placeInput();

private:
    enum class Ending { Left, Submitted };

    /// Lays the field out at its present width, after the value has changed.
    virtual void placeValue() = 0;
    void takeTypedText();
    void finish(Ending ending);

    Style style_;
    QString value_;
    TextField* input_ = nullptr;
    Weak<Control> back_t_;
};

/// The label above the value of a form field and the line beneath it.
class FieldFrame {
public:
    FieldFrame(Group& field, const QString& label);

    /// Places all three and sizes the field, which grows for a value of more than two lines.
    void layOut(double width, WrappedText& value);

private:
    Group& field_;
    Underline& linea_;
};

/// The editable field of a form.
class TextInput final : public EditableField {
public:
    TextInput(Stage& stage, const QString& label, const QString& value, InputType inputType);

    void aggiorna(double width);

private:
    void placeValue() override { aggiorna(width()); }

    FieldFrame frame_;
};

/// A form field that cannot be typed in.
class ReadOnlyField : public Control {
public:
    /// One that is changed through another page shows its value in the colour of the editable fields.
    enum class Change { Never, ThroughAnotherPage };

    ReadOnlyField(Stage& stage, const QString& label, const QString& text, Change change);

    void setVal(const QString& text);
    void aggiorna(double width) { frame_.layOut(width, text_); }

private:
    FieldFrame frame_;
    WrappedText& text_;
};

inline TextInput& creaTextInput(Group& parent, const QString& label, const QString& value = {},
                                InputType inputType = InputType::Text)
{
    return parent.add<TextInput>(label, value, inputType);
}

inline ReadOnlyField& creaTextInputPrecompilato(Group& parent, const QString& label, const QString& text)
{
    return parent.add<ReadOnlyField>(label, text, ReadOnlyField::Change::Never);
}

/// Makes the submit key lead from each field to the next, and from the last one to `afterLast`.
void chainFields(const std::vector<TextInput*>& fields, Action afterLast = {});

} // namespace kob
