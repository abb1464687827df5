#pragma once

#include "platform/callback.h"

#include <QStringList>

#include <deque>

namespace kob {

class DisplayObject;
class Stage;

struct Alert {
    QString title;
    QString message;
    QStringList buttons{"OK"};

    bool operator==(const Alert&) const = default;
};

/// Modal alerts. One shows at a time and the others wait their turn; none blocks its caller.
class Alerts {
public:
    explicit Alerts(Stage& stage) : stage_(stage) {}

    void show(const Alert& alert);
    /// Runs `onConfirm` if the user chooses the first button.
    void confirm(const Owner& owner, const Alert& question, Action onConfirm);

    /// The alert on the screen, or null.
    [[nodiscard]] const Alert* current() const { return queue_.empty() ? nullptr : &queue_.front().alert; }
    /// Closes the current alert as a tap on this button does; with any other text, as the back key does.
    void answer(const QString& button);

private:
    struct Entry {
        Alert alert;
        Callback<> onConfirm;
    };

    void enqueue(Entry entry);
    void showCurrent();

    Stage& stage_;
    std::deque<Entry> queue_;
    Weak<DisplayObject> view_;
};

} // namespace kob
