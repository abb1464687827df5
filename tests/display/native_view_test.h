#pragma once

#include "support/screen_test.h"
#include "support/waiting.h"

#include <QImage>

namespace kob::test {

/// An empty stage for native views, which are judged by what they draw.
class NativeViewTest : public ScreenTest {
protected:
    NativeViewTest() { switchOn(); }

    /// Replaces what is on the screen with a view that fills it.
    template <class View, class... Args>
    View& show(const Args&... args)
    {
        user->stage().clear();
        View& view = user->stage().root().add<View>(args...);
        view.setSize(user->stage().size());
        return view;
    }

    /// The colour on the screen, rounded to the nearest corner of the colour cube.
    [[nodiscard]] QColor colorAt(QPoint point)
    {
        const QColor seen = user->screenshot().pixelColor(point);
        return QColor::fromRgbF(std::round(seen.redF()), std::round(seen.greenF()), std::round(seen.blueF()));
    }

    void awaitColor(QPoint point, const QColor& color)
    {
        waitUntil([&] { return colorAt(point) == color; });
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return file.fileName();
    }
};

} // namespace kob::test
