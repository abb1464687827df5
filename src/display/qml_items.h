#pragma once

// For use inside display/ only: the layers above never see Qt Quick.

#include "display/text.h"

#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <map>

namespace kob {

class PageDrawings;

/// Makes Quick items from the components in display/qml/, each compiled once, when first needed.
class QmlItems {
public:
    /// Adds the app's fonts to the process if no stage has yet. Throws StartupError if one is missing.
    QmlItems();

    /// `component` is a file's name without ".qml". If it cannot be loaded, say for want of an optional
    /// Qt module, the reason is logged and the item is an empty one.
    [[nodiscard]] std::unique_ptr<QQuickItem> create(const QString& component);
    [[nodiscard]] QFont font(const TextStyle& style) const;
    /// Loads one more face at one more of the sizes that texts come in, and shapes a word in it, so that
    /// the first page to show that style does not wait for it. False once all of them are loaded.
    bool loadNextStyle();
    /// Where the document viewer puts the pages that it has drawn.
    [[nodiscard]] PageDrawings& pageDrawings() { return *pageDrawings_; }

private:
    QString family_;
    /// Those loaded ahead. Held, they stay in Qt's cache of fonts.
    std::vector<QFont> loaded_;
    QQmlEngine engine_;
    /// Owned by the engine.
    PageDrawings* pageDrawings_;
    std::map<QString, QQmlComponent> components_;
};

/// Runs `action` whenever the item emits the signal of this name, which takes no arguments.
void onSignal(QQuickItem& item, const QByteArray& signal, const Owner& owner, Action action);

} // namespace kob
