/*
 * Shows a value as wrapped text and, on a tap, puts a native input in its place until the editing
 * ends. Starting adds the input and a screen-wide overlay, and typing updates the stored value at
 * once. Submitting, tapping the overlay, losing the focus or leaving the front page all lead to
 * one closing step, which removes both and shows the value again. Form fields share a frame that
 * grows with the wrapped text.
 */
#include "widgets/text_input.h"

#include "state/strings.h"
#include "widgets/page.h"

namespace kob {
namespace {

constexpr int kTextSize = 12;

constexpr double kFieldHeight = 60;
constexpr double kValueMiddle = 40;
constexpr double kHighestValueTop = 22;
constexpr double kRoomUnderValue = 5;

/// Lies over the whole screen during the editing, and takes every tap outside the native field. A drag that
/// starts on it never moves the page beneath the keyboard.
class EditingOverlay final : public Control {
public:
    EditingOverlay(Stage& stage, double alpha) : Control(stage)
    {
        // A square of the longer side still covers the screen after a turn: 375 by 667 gives 667
        // by 667.
        const double side = std::max(stage.size().width(), stage.size().height());
        creaRect(*this, {side, side}).setAlpha(alpha);
    }

    [[nodiscard]] bool scrollsPage() const override { return false; }
};

} // namespace

EditableField::EditableField(Stage& stage, const Style& style)
    : Control(stage), text_(creaTextGroup(*this, {}, kTextSize, style.color)), style_(style)
{
    funct = [this] { setFocus(); };
}

EditableField::~EditableField()
{
    // The overlay is a child of the stage's root, so it would outlive this field.
    if (back_t_)
        back_t_->removeSelf();
}

QString EditableField::getVal() const
{
    return withCurlyApostrophes(value_);
}

void EditableField::setVal(const QString& value)
{
    value_ = value;
    // A password shows one asterisk for each UTF-8 byte, not for each character: "Zoë" gives four.
    text_.aggiornaText(style_.inputType == InputType::Password ? QString(value.toUtf8().size(), '*') : value);
    placeValue();
}

void EditableField::setFocus()
{
    if (input_)
        return;
    input_ = &add<TextField>(getVal(), TextStyle{Face::Regular, kTextSize, style_.color}, style_.inputType,
                             style_.background);
    input_->onChange = [this] { takeTypedText(); };
    input_->onSubmit = [this] { finish(Ending::Submitted); };
    input_->onFocusLost = [this] { endEditing(); };
    placeInput();
    input_->takeFocus();
    text_.setShown(false);

    back_t_ = Weak<Control>(stage().root().add<EditingOverlay>(style_.overlayAlpha));
    back_t_->funct = Callback<>(*this, [this] { endEditing(); });

    if (auto* page = ancestor<Page>()) {
        // Or the keyboard and the overlay would stay over the next page.
        page->frontChanged.connect(*input_, [this](bool inFront) {
            if (!inFront)
                endEditing();
        });
        if (style_.movesPage)
            page->keepAboveKeyboard(*input_);
    }
    run(start_funct);
}

void EditableField::endEditing()
{
    if (input_)
        input_->commitComposedText();
    // The change may itself have ended the editing.
    if (input_)
        finish(Ending::Left);
}

void EditableField::placeInput()
{
    if (!input_)
        return;
    input_->setSize({text_.width(), style_.inputHeight});
    input_->setCenter(text_.center());
}

void EditableField::takeTypedText()
{
    value_ = input_->text();
    // The limit counts UTF-8 bytes, so with a limit of 3 the three letters of "Zoë" are already
    // too long.
    if (style_.mostBytes && value_.toUtf8().size() > *style_.mostBytes) {
        value_ = cutToBytes(value_, *style_.mostBytes);
        input_->setText(value_);
    }
    run(edit_funct);
}

void EditableField::finish(Ending ending)
{
    // The pointer is cleared before the removal, so that a loss of focus reported meanwhile finds
    // no editing to end.
    std::exchange(input_, nullptr)->removeSelf();
    if (back_t_)
        back_t_->removeSelf();
    setVal(value_);
    text_.setShown(true);
    // The value may have made the field taller, and the page has to return into its range.
    if (auto* page = ancestor<Page>(); page && style_.movesPage)
        page->aggiorna();

    if (ending == Ending::Submitted)
        run(submited_funct);
    run(end_funct);
}

FieldFrame::FieldFrame(Group& field, const QString& label) : field_(field), linea_(field.add<Underline>())
{
    creaTextBold(field, label, kTextSize);
}

void FieldFrame::layOut(double width, WrappedText& value)
{
    value.aggiornaDim(width);
    // A short value is centred on 40, and a tall one starts at 22 and grows downwards. Height 30
    // gives top 25 and a field of 60; height 50 would give top 15, is held at 22, and makes the
    // field 77 high.
    value.setTop(std::max(kValueMiddle - value.height() / 2, kHighestValueTop));
    const QSizeF size(width, std::max(kFieldHeight, value.bottom() + kRoomUnderValue));
    field_.setSize(size);
    linea_.placeUnder(size);
}

TextInput::TextInput(Stage& stage, const QString& label, const QString& value, InputType inputType)
    : EditableField(stage, {.inputType = inputType}), frame_(*this, label)
{
    setVal(value);
}

void TextInput::aggiorna(double width)
{
    frame_.layOut(width, text_);
    placeInput();
}

ReadOnlyField::ReadOnlyField(Stage& stage, const QString& label, const QString& text, Change change)
    : Control(stage),
      frame_(*this, label),
      text_(creaTextGroup(*this, withCurlyApostrophes(text), kTextSize,
                          change == Change::Never ? app_color_grigio : app_text_color))
{}

void ReadOnlyField::setVal(const QString& text)
{
    text_.aggiornaText(withCurlyApostrophes(text));
    aggiorna(width());
}

void chainFields(const std::vector<TextInput*>& fields, Action afterLast)
{
    // The list must hold at least one field, because the last one is used without a check.
    for (std::size_t i = 1; i < fields.size(); ++i)
        fields[i - 1]->submited_funct = [next = fields[i]] { next->setFocus(); };
    fields.back()->submited_funct = std::move(afterLast);
}

} // namespace kob
