// A frame while the file list is flung.

#include "documents/file_table.h"
#include "measures/large_data.h"
#include "measures/measures.h"
#include "phone/phone.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace kob::bench {
namespace {

using Towards = Phone::Towards;

/// Of the list's pixels. The two windows scale their icons differently.
constexpr double kMostDifferingShare = 0.01;
constexpr int kLeastVisibleDifference = 64;
/// Where two rows meet, in points.
constexpr double kSeam = 0.5;

struct Position {
    double offset;
    /// On the screen, under the bar and the table's header.
    double listTop;
};

Position positionOf(const Page& page)
{
    return {-page.y(), page.intest->screenFrame().bottom()};
}

struct Fling {
    std::vector<Position> path;
    Samples frames;
};

Fling fling(Phone& phone, Towards towards)
{
    Fling flung;
    phone.record();
    phone.fling(towards, [&] { flung.path.push_back(positionOf(phone.page())); });
    flung.frames = phone.recorded();
    return flung;
}

template <class T>
T& child(const Group& group, int position)
{
    for (const auto& object : group.children())
        if (auto* match = dynamic_cast<T*>(object.get()); match && position-- == 0)
            return *match;
    throw std::runtime_error("a file row is not made as the stock list expects");
}

/// By their place on the page.
using Rows = std::map<double, QVariantMap>;

/// Adds the rows that the page holds now.
void collectRows(const Page& page, Rows& rows)
{
    for (const auto& object : page.children())
        if (const auto* row = dynamic_cast<FileRow*>(object.get()))
            rows[row->top()] = {{"height", row->height()},
                                {"title", child<Text>(*row, 0).text()},
                                {"titleBox", child<Text>(*row, 0).frame()},
                                {"date", child<Text>(*row, 1).text()},
                                {"dateBox", child<Text>(*row, 1).frame()},
                                {"fileIconBox", child<Image>(*row, 0).frame()},
                                {"statusIconBox", child<DownloadStatus>(*row, 0).frame()}};
}

/// Every row of the list, from a device that scrolls through it all, since the app may make only those in
/// view.
Rows allRows(Phone& phone)
{
    Rows rows;
    collectRows(phone.page(), rows);
    phone.flingToEnd([&] { collectRows(phone.page(), rows); });
    double bottom = rows.begin()->first;
    for (const auto& [top, row] : rows) {
        require(std::abs(top - bottom) < kSeam, "the file rows follow one another");
        bottom = top + row.value("height").toDouble();
    }
    return rows;
}

QUrl artworkUrl(const QString& name)
{
    return QUrl::fromLocalFile(resourceFolder() + "/images/" + name + "@3x.png");
}

/// A window of the phone's size with the rows of its file list in a stock ListView.
class StockList final : public QObject {
public:
    StockList(Phone& phone, const Rows& rows) : pacer_(phone.context().clock.frameLength())
    {
        QVariantList list;
        for (const auto& [top, row] : rows)
            list << row;
        QQmlComponent component(&engine_, QUrl("qrc:/stock_list.qml"));
        window_.reset(qobject_cast<QQuickWindow*>(
            component.createWithInitialProperties({{"rows", list},
                                                   {"firstRowTop", rows.begin()->first},
                                                   {"fileIcon", artworkUrl("icon_file_pdf")},
                                                   {"statusIcon", artworkUrl("icon_load_caricato")},
                                                   {"titleColor", app_text_color},
                                                   {"dateColor", app_color_grigio},
                                                   {"lineColor", app_color_azzurro_scuro}})));
        require(window_ != nullptr, qPrintable(component.errorString()));
        window_->installEventFilter(this);
        window_->resize(phone.stage().window().size());
        window_->show();
        QCoreApplication::processEvents();
    }

    /// Draws a frame at each position, at the phone's rate. Returns the time per frame.
    double follow(const std::vector<Position>& path)
    {
        Samples frames;
        for (const Position& position : path) {
            pacer_.awaitNextFrame();
            frames.push_back(timed([&] {
                window_->setProperty("offset", position.offset);
                window_->setProperty("listTop", position.listTop);
                QCoreApplication::processEvents();
                drawFrame(*window_);
            }));
        }
        return mean(frames);
    }

    [[nodiscard]] bool looksLike(Phone& phone) const
    {
        const QImage stock = window_->grabWindow();
        const QImage app = phone.stage().screenshot();
        double differing = 0;
        for (int y = qCeil(positionOf(phone.page()).listTop * Phone::kPixelsPerPoint); y < app.height(); ++y)
            for (int x = 0; x < app.width(); ++x)
                differing +=
                    std::abs(qGray(stock.pixel(x, y)) - qGray(app.pixel(x, y))) > kLeastVisibleDifference;
        return stock.size() == app.size() && differing < kMostDifferingShare * app.width() * app.height();
    }

private:
    /// As on the phone, no frame is drawn but those that are timed.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }

    FramePacer pacer_;
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
};

void openCategory(Phone& phone, const QString& title)
{
    phone.open("SHARED ORVANE EXPERIENCES");
    // The first visit takes the red dots away.
    phone.open(title);
    phone.goBack();
    phone.open(title);
}

} // namespace

Results measureFling(benchmark::State& state, Rig& rig)
{
    Phone longList(rig.newDevice());
    Phone shortList(rig.newDevice());
    openCategory(longList, kLongCategory);
    openCategory(shortList, kShortCategory);
    std::optional<StockList> stockList;
    {
        Phone scout(rig.newDevice());
        openCategory(scout, kLongCategory);
        stockList.emplace(longList, allRows(scout));
    }

    Samples app, stock, fewer, frames;
    // The long list goes on to rows that it has never shown. The short one has room for one fling each way.
    for (Towards shortWay = Towards::End; [[maybe_unused]] const auto round : state) {
        const Fling flung = fling(longList, Towards::End);
        noteRound(state, app, mean(flung.frames));
        keep(frames, flung.frames);
        stock.push_back(stockList->follow(flung.path));
        fewer.push_back(mean(fling(shortList, shortWay).frames));
        shortWay = shortWay == Towards::End ? Towards::Start : Towards::End;
    }
    require(stockList->looksLike(longList), "the stock list shows what the app shows");

    const QString work = "a frame while flinging the 500-file list";
    return {.figures = {{.work = work,
                         .value = median(app),
                         .baselineWork = "a stock `ListView`",
                         .baseline = median(stock),
                         .target = {{Target::Kind::TimesBaseline, 1}}},
                        {.work = work,
                         .value = median(app),
                         .baselineWork = "the list with 50 files",
                         .baseline = median(fewer),
                         .target = {{Target::Kind::TimesBaseline, 1.2}}}},
            .frames = {{"flinging the 500-file list", frames}}};
}

} // namespace kob::bench
