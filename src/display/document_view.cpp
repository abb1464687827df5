#include "display/document_view.h"

#include "display/document_pages.h"
#include "display/qml_items.h"
#include "display/stage.h"

#include <QQuickItem>

namespace kob {

DocumentView::DocumentView(Stage& stage, const QString& path) : NativeView(stage, "DocumentPages")
{
    // Opened once the view has a width, at which its first page is drawn.
    onSignal(item(), "widthChanged", *this, [this, path] {
        if (pixelWidth() > 0 && !document_)
            open(path);
        drawSoon();
    });
    for (const char* change : {"contentYChanged", "heightChanged"})
        onSignal(item(), change, *this, [this] { drawSoon(); });
}

DocumentView::~DocumentView()
{
    for (const auto& [page, drawing] : drawings_)
        stage().qml().pageDrawings().remove(drawing.source);
}

void DocumentView::endCallbacks()
{
    NativeView::endCallbacks();
    task_.cancel();
}

void DocumentView::open(const QString& path)
{
    document_ = std::make_shared<DocumentPages>(path);
    stage().worker().run<std::vector<double>>(
        task_, [document = document_] { return document->aspects(); },
        [this](std::vector<double> aspects) {
            aspects_ = std::move(aspects);
            QVariantList pages;
            for (const double aspect : aspects_)
                pages << QVariantMap{{"aspect", aspect}};
            item().setProperty("pages", pages);
            // The sheets on the screen are there now, rather than when the frame is drawn.
            QMetaObject::invokeMethod(&item(), "forceLayout");
            drawNext();
        });
    // At once, rather than once the sizes are known: the view opens at its first page.
    draw(0);
}

int DocumentView::pixelWidth() const
{
    return qRound(item().width() * stage().pixelsPerPoint());
}

int DocumentView::pageAt(double y) const
{
    const double spacing = item().property("spacing").toDouble();
    for (const double nearby : {y, y + spacing, y - spacing}) {
        int page = -1;
        QMetaObject::invokeMethod(&item(), "indexAt", Q_RETURN_ARG(int, page),
                                  Q_ARG(qreal, item().width() / 2), Q_ARG(qreal, nearby));
        if (page >= 0)
            return page;
    }
    return -1;
}

std::vector<int> DocumentView::wantedPages() const
{
    const int count = static_cast<int>(aspects_.size());
    if (count == 0 || item().width() <= 0 || item().height() <= 0)
        return {};
    const double top = item().property("contentY").toDouble();
    const double bottom = top + item().height() - 1;
    const double origin = item().property("originY").toDouble();
    const double end = origin + item().property("contentHeight").toDouble() - 1;
    // Beyond either end of a page that bounces, the page at that end.
    const int first = std::max(pageAt(std::clamp(top, origin, end)), 0);
    const int last = std::max(pageAt(std::clamp(bottom, origin, end)), first);

    std::vector<int> wanted;
    for (int page = first; page <= last; ++page)
        wanted.push_back(page);
    if (last + 1 < count)
        wanted.push_back(last + 1);
    if (first > 0)
        wanted.push_back(first - 1);
    return wanted;
}

void DocumentView::drawSoon()
{
    if (std::exchange(drawSoon_, true))
        return;
    const auto laidOut = [this] {
        drawSoon_ = false;
        QMetaObject::invokeMethod(&item(), "forceLayout");
        drawNext();
    };
    // After the list has taken in the change of the event.
    QMetaObject::invokeMethod(
        &item(), [done = Callback<>(*this, laidOut)] { done(); }, Qt::QueuedConnection);
}

void DocumentView::drawNext()
{
    // Until the sizes come, only the first page is drawn.
    if (aspects_.empty())
        return;
    const std::vector<int> wanted = wantedPages();
    bool forgot = false;
    for (auto held = drawings_.begin(); held != drawings_.end();) {
        const int page = (held++)->first;
        if (std::ranges::find(wanted, page) == wanted.end()) {
            forget(page);
            forgot = true;
        }
    }
    if (forgot)
        showDrawings();

    const int width = pixelWidth();
    const auto needed = std::ranges::find_if(wanted, [&](int page) {
        const auto held = drawings_.find(page);
        return held == drawings_.end() || (held->second.width != width && !held->second.source.isEmpty());
    });
    if (!drawing_ && needed != wanted.end())
        draw(*needed);
}

void DocumentView::draw(int page)
{
    // One page at a time, so that the viewer holds no more than one of the worker's threads for long, and a
    // page that scrolls away before its turn is never drawn.
    drawing_ = true;
    stage().worker().run<QImage>(
        task_, [document = document_, page, width = pixelWidth()] { return document->draw(page, width); },
        [this, page, width = pixelWidth()](const QImage& image) { drawn(page, width, image); });
}

void DocumentView::drawn(int page, int width, const QImage& image)
{
    drawing_ = false;
    forget(page);
    // A page that does not draw at one width draws at none: it stays hidden until it is let go.
    drawings_[page] = {.source = image.isNull() ? QString() : stage().qml().pageDrawings().add(image),
                       .width = width};
    showDrawings();
    drawNext();
}

void DocumentView::forget(int page)
{
    if (const auto held = drawings_.find(page); held != drawings_.end()) {
        stage().qml().pageDrawings().remove(held->second.source);
        drawings_.erase(held);
    }
}

void DocumentView::showDrawings()
{
    QVariantMap shown;
    for (const auto& [page, drawing] : drawings_)
        shown.insert(QString::number(page), drawing.source);
    item().setProperty("drawings", shown);
}

} // namespace kob
