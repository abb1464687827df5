#pragma once

#include "drive/driver.h"
#include "server/stand_in_server.h"
#include "support/values.h"

#include <QTemporaryDir>

namespace kob::test {

using server::Fault;

/// A device with a screen, on a temporary folder, with a stand-in server of its own.
class ScreenTest : public testing::Test {
protected:
    /// Switches the device off, if it is on, and on again with the same folder and an empty screen.
    void switchOn(const QString& device = "iphone") { switchOn(settingsOf(device)); }
    void switchOn(const Settings& settings);
    /// Those of this device on the stand-in server and the test's folder.
    [[nodiscard]] Settings settingsOf(const QString& device) const;

    [[nodiscard]] Context& context() { return user->context(); }
    [[nodiscard]] MenuScene& scene() { return *user->scene(); }

    /// How often this text or picture is on the screen, scrolled out of view or not.
    [[nodiscard]] int count(const QString& name) const;
    [[nodiscard]] bool shows(const QString& name) const { return count(name) > 0; }
    [[nodiscard]] QRectF frameOf(const QString& name, int ordinal = 1) const
    {
        return user->find(name, ordinal).frame;
    }
    /// The texts on the screen, from the top.
    [[nodiscard]] QStringList texts() const;
    /// The message of the open alert, or "".
    [[nodiscard]] QString alertMessage();
    /// The type and the message of what last went to the host or the system, with a blank between them.
    [[nodiscard]] QString lastOutbound();

    /// Taps an item, and waits for any slide that this starts.
    void tap(const QString& name, int ordinal = 1);
    void goBack();
    /// Taps the field with this label, types, and ends the editing with a tap elsewhere.
    void fillIn(const QString& label, const QString& text);
    /// Makes the next photo one of a single colour, and gives its JPEG bytes.
    QByteArray preparePhoto(const QColor& color = Qt::darkYellow);

    /// The content of a file of the documents folder.
    [[nodiscard]] std::optional<QByteArray> stored(const QString& name);

    QTemporaryDir folder;
    server::StandInServer server{folder.filePath("server")};
    std::optional<Driver> user;
};

/// The menu scene alone, without the app around it, for pages that a test makes itself.
class SceneTest : public ScreenTest {
protected:
    SceneTest() { startScene(); }

    /// A new scene with an empty home page.
    void startScene(const QString& device = "iphone");
    /// Pushes a page, and waits for its slide.
    template <class T>
    T& open(std::unique_ptr<T> page)
    {
        T& opened = *page;
        scene().creaNuovaPagina(std::move(page));
        user->comeToRest();
        return opened;
    }
};

} // namespace kob::test
