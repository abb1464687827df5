/*
 * Drives a simulated device for tests of the screen. Switching on builds a new driver from the
 * settings, and the other helpers act through it or read its screen, alerts and outbound messages,
 * so a device has to be on before they are called. Those that tap or go back return once the
 * screen is at rest.
 */
#include "support/screen_test.h"

#include <QImage>

namespace kob::test {
namespace {

class EmptyPage final : public Page {
public:
    using Page::Page;

private:
    void layOut(Column&) override {}
};

} // namespace

Settings ScreenTest::settingsOf(const QString& device) const
{
    // The name has to be one that Device::named finds, since its result is dereferenced at once.
    return {.link = server.url().toString(),
            .extraCertificate = server.certificatePath(),
            .dataFolder = folder.filePath("app"),
            .device = *Device::named(device)};
}

void ScreenTest::switchOn(const Settings& settings)
{
    // emplace destroys the previous driver before it builds the next, so two never share the
    // folder. References taken from the old one, such as its context or scene, end here.
    user.emplace(settings);
}

int ScreenTest::count(const QString& name) const
{
    return static_cast<int>(std::ranges::count(user->screen(), name, &ScreenItem::name));
}

QStringList ScreenTest::texts() const
{
    QStringList found;
    for (const ScreenItem& item : user->screen())
        if (item.kind == ScreenItem::Kind::Text)
            found << item.name;
    return found;
}

QString ScreenTest::alertMessage()
{
    const Alert* alert = user->stage().alerts().current();
    return alert ? alert->message : QString();
}

QString ScreenTest::lastOutbound()
{
    const auto& outbound = user->system().outbound;
    return outbound.empty() ? QString() : outbound.back().type + ' ' + outbound.back().message;
}

void ScreenTest::tap(const QString& name, int ordinal)
{
    user->tap(name, ordinal);
    user->comeToRest();
}

void ScreenTest::goBack()
{
    user->pressBack();
    user->comeToRest();
}

void ScreenTest::fillIn(const QString& label, const QString& text)
{
    tap(label);
    user->type(text);
    user->tap(QPointF(1, 1));
    user->comeToRest();
}

QByteArray ScreenTest::preparePhoto(const QColor& color)
{
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(color);
    const QString path = folder.filePath("photo.jpg");
    EXPECT_TRUE(picture.save(path));
    user->photo(path);
    // The bytes are read back from the file, so a test compares with exactly what the photo holds;
    // JPEG does not keep pixels exactly.
    return readFile(path).value_or("");
}

std::optional<QByteArray> ScreenTest::stored(const QString& name)
{
    return context().documents.read(FileName::own(name));
}

void SceneTest::startScene(const QString& device)
{
    switchOn(device);
    auto& menu = user->stage().root().add<MenuScene>(context(), user->system(), Action());
    menu.creaNuovaPagina(std::make_unique<EmptyPage>(menu, app_name));
    user->comeToRest();
}

} // namespace kob::test
