#include "display/qml_items.h"

#include "display/document_pages.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/startup_error.h"

#include <QFontDatabase>
#include <QSignalMapper>
#include <QTextLayout>

namespace kob {
namespace {

constexpr auto t_font = "Raleway-Regular.ttf";
constexpr auto t_font_b = "Raleway-Bold.ttf";
constexpr auto t_font_i = "Raleway-Italic.ttf";

/// In points, from the smallest text of the pages to their largest title.
constexpr int kSmallestText = 8;
constexpr int kLargestText = 28;
constexpr std::array kFaces{Face::Regular, Face::Bold, Face::Italic};

/// The family of the app's three faces. They are added to the process once: each addition would register
/// them again, empty every cache of fonts, and make each later match slower.
QString appFamily()
{
    static const QString family = [] {
        QString added;
        for (const char* face : {t_font_i, t_font_b, t_font}) {
            const QString path = resourceFolder() + "/fonts/" + face;
            added = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path)).value(0);
            if (added.isEmpty())
                throw StartupError("cannot load the font " + path);
        }
        return added;
    }();
    return family;
}

} // namespace

QmlItems::QmlItems() : family_(appFamily()), pageDrawings_(new PageDrawings)
{
    engine_.addImportPath(resourceFolder() + "/qml");
    engine_.addImageProvider(PagePictures::kId, new PagePictures);
    engine_.addImageProvider(PageDrawings::kId, pageDrawings_);
}

std::unique_ptr<QQuickItem> QmlItems::create(const QString& component)
{
    auto compiled = components_.find(component);
    if (compiled == components_.end())
        compiled = components_.try_emplace(component, &engine_, QUrl("qrc:/qml/" + component + ".qml")).first;
    if (auto* item = qobject_cast<QQuickItem*>(compiled->second.create()))
        return std::unique_ptr<QQuickItem>(item);
    qCWarning(appLog).noquote() << compiled->second.errorString();
    return std::make_unique<QQuickItem>();
}

QFont QmlItems::font(const TextStyle& style) const
{
    QFont font(family_);
    font.setPixelSize(style.size);
    font.setBold(style.face == Face::Bold);
    font.setItalic(style.face == Face::Italic);
    // Unhinted, a text is as wide at every density, and so is every layout.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

bool QmlItems::loadNextStyle()
{
    const std::size_t next = loaded_.size();
    const int size = kSmallestText + static_cast<int>(next / kFaces.size());
    if (size > kLargestText)
        return false;
    const QFont font = this->font({.face = kFaces.at(next % kFaces.size()), .size = size});
    QTextLayout word("Ag", font);
    word.beginLayout();
    word.createLine();
    word.endLayout();
    loaded_.push_back(font);
    return true;
}

void onSignal(QQuickItem& item, const QByteArray& signal, const Owner& owner, Action action)
{
    // A signal declared in QML can be connected only by name, and only to a slot.
    const int index = item.metaObject()->indexOfSignal(signal + "()");
    if (index < 0)
        return;
    auto* relay = new QSignalMapper(&item);
    relay->setMapping(&item, 0);
    QObject::connect(&item, item.metaObject()->method(index), relay,
                     relay->metaObject()->method(relay->metaObject()->indexOfSlot("map()")));
    QObject::connect(relay, &QSignalMapper::mappedInt, relay,
                     [callback = Callback<>(owner, std::move(action))] { callback(); });
}

} // namespace kob
