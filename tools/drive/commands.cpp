/*
 * Turns one line of a drive script into calls on the Driver and a JSON answer. The line is parsed
 * into an array, its first element picks the branch, and the elements a branch needs are checked
 * only as it reads them. A DriveError on the way, from a wrong element or from the Driver itself,
 * becomes an answer with `ok` false and the reason instead of leaving the function.
 */
#include "drive/commands.h"

#include "state/json.h"

namespace kob {
namespace {

/// The elements of a command after its name.
class Arguments {
public:
    explicit Arguments(QJsonArray command) : command_(std::move(command)) {}

    [[nodiscard]] bool has(int position) const { return position < command_.size(); }
    // Reading past the end of a const QJsonArray gives an undefined value, so a missing element
    // fails this test like one of the wrong type.
    [[nodiscard]] bool isText(int position) const { return command_[position].isString(); }

    [[nodiscard]] QString text(int position) const
    {
        if (!isText(position))
            throw DriveError(QString("element %1 must be a text").arg(position + 1));
        return command_[position].toString();
    }

    [[nodiscard]] double number(int position) const
    {
        // The bound keeps the later cast of an ordinal to int within range.
        constexpr double kLargest = 1e9;
        if (!command_[position].isDouble() || std::abs(command_[position].toDouble()) > kLargest)
            throw DriveError(QString("element %1 must be a number").arg(position + 1));
        return command_[position].toDouble();
    }

    [[nodiscard]] QPointF point(int position) const { return {number(position), number(position + 1)}; }

private:
    QJsonArray command_;
};

QJsonObject describeScreen(Driver& driver)
{
    QJsonArray items;
    for (const ScreenItem& item : driver.screen())
        items << QJsonObject{{item.kind == ScreenItem::Kind::Text ? "text" : "image", item.name},
                             {"x", item.frame.x()},
                             {"y", item.frame.y()},
                             {"w", item.frame.width()},
                             {"h", item.frame.height()}};

    // Stays null when no alert is open, so the key is in the answer either way.
    QJsonValue alert;
    if (const Alert* open = driver.stage().alerts().current())
        alert = QJsonObject{{"title", open->title},
                            {"message", open->message},
                            {"buttons", QJsonArray::fromStringList(open->buttons)}};

    QJsonArray outbound;
    for (const auto& [type, message] : driver.system().outbound)
        outbound << QJsonObject{{"type", type}, {"message", message}};
    return {{"items", items}, {"alert", alert}, {"outbound", outbound}};
}

QJsonObject carryOut(Driver& driver, const Arguments& arguments)
{
    const QString name = arguments.text(0);
    if (name == "screen")
        return describeScreen(driver);

    // Rounds up, so that a fraction of a Duration tick is not lost. Of the two taps below, the one
    // by name is tried first; anything but a text is then read as x and y.
    if (name == "wait")
        driver.wait(std::chrono::ceil<Duration>(arguments.number(1) * 1.0ms));
    else if (name == "tap" && arguments.isText(1))
        driver.tap(arguments.text(1), arguments.has(2) ? static_cast<int>(arguments.number(2)) : 1);
    else if (name == "tap")
        driver.tap(arguments.point(1));
    else if (name == "drag")
        driver.drag(arguments.point(1), arguments.point(3));
    else if (name == "type")
        driver.type(arguments.text(1));
    else if (name == "key" && arguments.text(1) == "enter")
        driver.pressEnter();
    else if (name == "key" && arguments.text(1) == "back")
        driver.pressBack();
    else if (name == "answer")
        driver.answer(arguments.text(1));
    else if (name == "photo")
        driver.photo(arguments.text(1));
    else if (name == "rotate")
        driver.rotate();
    else if (name == "suspend")
        driver.suspend();
    else if (name == "resume")
        driver.resume();
    else if (name == "shot")
        driver.shot(arguments.text(1));
    else
        throw DriveError(name == "key" ? R"(the keys are "enter" and "back")"
                                       : "unknown command \"" + name + '"');
    return {};
}

} // namespace

QJsonObject runCommand(Driver& driver, const QByteArray& line)
try {
    const auto command = decodeArray(line);
    if (!command)
        throw DriveError("a command is a JSON array");
    // A failure does not undo what the command had done: a tap by name may already have scrolled
    // the page.
    QJsonObject answer = carryOut(driver, Arguments(*command));
    answer["ok"] = true;
    return answer;
} catch (const DriveError& error) {
    return {{"ok", false}, {"error", error.what()}};
}

} // namespace kob
