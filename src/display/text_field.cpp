/*
 * Drives a QML text field whose item holds the text; reads and writes go to its properties, and no
 * second copy is kept. The item's signals run the public actions.
 */
#include "display/text_field.h"

#include "display/qml_items.h"
#include "display/stage.h"

#include <QGuiApplication>

namespace kob {
namespace {

Qt::InputMethodHints hintsFor(InputType type)
{
    switch (type) {
    case InputType::Email:
        return Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
    case InputType::Number:
        return Qt::ImhDigitsOnly;
    case InputType::Password:
        // Asks the input method neither to store the password nor to predict from it.
        return Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    case InputType::Text:
        break;
    }
    return Qt::ImhNone;
}

} // namespace

TextField::TextField(Stage& stage, const QString& text, const TextStyle& style, InputType type,
                     Background background)
    : NativeView(stage, "TextField")
{
    item().setProperty("font", stage.qml().font(style));
    item().setProperty("color", style.color);
    item().setProperty("inputMethodHints", hintsFor(type).toInt());
    item().setProperty("secure", type == InputType::Password);
    item().setProperty("framed", background == Background::Native);
    setText(text);
    // Qt raises this for the user's edits and not for a property write, so `setText` does not run
    // `onChange`. The lambdas look up their action when the signal comes, so it may be assigned
    // after construction.
    onSignal(item(), "textEdited", *this, [this] { run(onChange); });
    onSignal(item(), "accepted", *this, [this] { run(onSubmit); });
    onSignal(item(), "focusLost", *this, [this] { run(onFocusLost); });
}

QString TextField::text() const
{
    return item().property("text").toString();
}

QString TextField::shownText() const
{
    return item().property("displayText").toString();
}

void TextField::setText(const QString& text)
{
    item().setProperty("text", text);
}

void TextField::takeFocus()
{
    attachItem();
    item().forceActiveFocus();
}

void TextField::commitComposedText()
{
    // The input method serves whichever item has the keyboard; without this check another field's
    // word could be committed.
    if (item().hasActiveFocus())
        QGuiApplication::inputMethod()->commit();
    // Not every input method answers at once, and the field may be gone by the time that it does.
    if (const QString composed = item().property("preeditText").toString(); !composed.isEmpty()) {
        // Reached only while composed text remains, so a word already committed above is not
        // entered twice.
        QInputMethodEvent commit;
        commit.setCommitString(composed);
        QCoreApplication::sendEvent(&item(), &commit);
    }
}

} // namespace kob
