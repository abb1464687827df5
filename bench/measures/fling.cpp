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
    double timePerFrame = 0;
};

Fling fling(Phone& phone, Towards towards)
{
    Fling flung;
    const double time = timed([&] {
        phone.fling(towards, [&] {
            phone.frame();
            flung.path.push_back(positionOf(phone.page()));
        });
    });
    flung.timePerFrame = time / static_cast<double>(flung.path.size());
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

QVariantList rowsOf(const Page& page)
{
    QVariantList rows;
    for (const auto& object : page.children())
        if (const auto* row = dynamic_cast<FileRow*>(object.get()))
            rows << QVariantMap{{"top", row->top()},
                                {"height", row->height()},
                                {"title", child<Text>(*row, 0).text()},
                                {"titleBox", child<Text>(*row, 0).frame()},
                                {"date", child<Text>(*row, 1).text()},
                                {"dateBox", child<Text>(*row, 1).frame()},
                                {"fileIconBox", child<Image>(*row, 0).frame()},
                                {"statusIconBox", child<DownloadStatus>(*row, 0).frame()}};
    return rows;
}

QUrl artworkUrl(const QString& name)
{
    return QUrl::fromLocalFile(resourceFolder() + "/images/" + name + "@3x.png");
}

/// A window of the phone's size with the rows of its file list in a stock Flickable.
class StockList final : public QObject {
public:
    explicit StockList(Phone& phone) : phone_(phone)
    {
        QQmlComponent component(&engine_, QUrl("qrc:/stock_list.qml"));
        window_.reset(qobject_cast<QQuickWindow*>(
            component.createWithInitialProperties({{"rows", rowsOf(phone.page())},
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
        follow({positionOf(phone.page())});
    }

    /// Draws a frame at each position. Returns the time per frame.
    double follow(const std::vector<Position>& path)
    {
        const double time = timed([&] {
            for (const Position& position : path) {
                window_->setProperty("offset", position.offset);
                window_->setProperty("listTop", position.listTop);
                drawFrame(*window_);
            }
        });
        return time / static_cast<double>(path.size());
    }

    [[nodiscard]] bool looksLikeThePhone() const
    {
        const QImage stock = window_->grabWindow();
        const QImage app = phone_.stage().screenshot();
        double differing = 0;
        for (int y = qCeil(positionOf(phone_.page()).listTop * Phone::kPixelsPerPoint); y < app.height(); ++y)
            for (int x = 0; x < app.width(); ++x)
                differing +=
                    std::abs(qGray(stock.pixel(x, y)) - qGray(app.pixel(x, y))) > kLeastVisibleDifference;
        return stock.size() == app.size() && differing < kMostDifferingShare * app.width() * app.height();
    }

private:
    /// As on the phone, no frame is drawn but those that are timed.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }

    Phone& phone_;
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

/// The list makes its rows as they come near the screen; the stock list is given them all.
void makeEveryRow(Phone& phone)
{
    const auto frame = [&phone] { phone.frame(); };
    for (double length = 0; phone.page().height() > length;) {
        length = phone.page().height();
        phone.fling(Towards::End, frame);
    }
    while (phone.page().top() < 0)
        phone.fling(Towards::Start, frame);
}

} // namespace

Figures measureFling(benchmark::State& state, Rig& rig)
{
    Phone longList(rig.newDevice());
    Phone shortList(rig.newDevice());
    openCategory(longList, kLongCategory);
    openCategory(shortList, kShortCategory);
    makeEveryRow(longList);
    StockList stockList(longList);

    Samples app, stock, fewer;
    // The long list goes on to rows that it has never shown. The short one has room for one fling each way.
    for (Towards shortWay = Towards::End; [[maybe_unused]] const auto round : state) {
        const Fling flung = fling(longList, Towards::End);
        noteRound(state, app, flung.timePerFrame);
        stock.push_back(stockList.follow(flung.path));
        fewer.push_back(fling(shortList, shortWay).timePerFrame);
        shortWay = shortWay == Towards::End ? Towards::Start : Towards::End;
    }
    require(stockList.looksLikeThePhone(), "the stock list shows what the app shows");

    const QString work = "a frame while flinging the 500-file list";
    return {{.work = work,
             .value = median(app),
             .baselineWork = "a stock `Flickable`",
             .baseline = median(stock),
             .target = {{Target::Kind::TimesBaseline, 1}}},
            {.work = work,
             .value = median(app),
             .baselineWork = "the list with 50 files",
             .baseline = median(fewer),
             .target = {{Target::Kind::TimesBaseline, 1.2}}}};
}

} // namespace kob::bench
