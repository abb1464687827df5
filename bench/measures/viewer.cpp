// The document viewer: opening a document of scanned pages and a large photo, and flinging through a long
// document, on a phone and on a tablet.

#include "measures/large_data.h"
#include "measures/measures.h"
#include "phone/phone.h"

#include <QImageReader>
#include <QQuickItem>
#include <QQuickWindow>

#include <thread>

namespace kob::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kLongestWait = 10s;
constexpr int kPhases = 5;
constexpr int kFlickFrames = 5;
/// Of the glide, before the next flick: as a reader flicks on through a long document.
constexpr int kMostGlideFrames = 30;
/// In points per frame, as the app's own flings.
constexpr double kFlickSpeed = 70;

struct Screen {
    const char* name;
    const char* device;
};

constexpr Screen kScreens[] = {{"phone", "iphone"}, {"tablet", "ipad"}};

/// The items of the window that pass the test, from the top of its tree.
template <class Test>
std::vector<QQuickItem*> itemsWhere(Phone& phone, Test test)
{
    std::vector<QQuickItem*> found;
    std::vector<QQuickItem*> left{static_cast<QQuickWindow&>(phone.stage().window()).contentItem()};
    while (!left.empty()) {
        QQuickItem* item = left.back();
        left.pop_back();
        if (test(*item))
            found.push_back(item);
        const QList<QQuickItem*> children = item->childItems();
        left.insert(left.end(), children.begin(), children.end());
    }
    return found;
}

QQuickItem& pageList(Phone& phone)
{
    const auto lists = itemsWhere(
        phone, [](const QQuickItem& item) { return item.inherits("QQuickListView") && item.isVisible(); });
    require(lists.size() == 1, "the viewer is open");
    return *lists.front();
}

/// Whether the viewer shows a page as drawn, rather than a white sheet.
bool showsADrawing(Phone& phone)
{
    return !itemsWhere(phone, [](const QQuickItem& item) {
                return item.inherits("QQuickImage") && item.isVisible() &&
                       item.property("status").toInt() == 1 &&
                       item.property("source").toUrl().scheme() == "image";
            }).empty();
}

/// What Qt's own reader does to draw the first page at this width.
double qtsOwnDraw(const QString& path, int width)
{
    return timed([&] {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        reader.setScaledSize(size.scaled(width, size.height() * width / size.width(), Qt::KeepAspectRatio));
        reader.setBackgroundColor(Qt::white);
        require(!reader.read().isNull(), "Qt draws the first page");
    });
}

struct Opening {
    Samples frames;
    double firstPage = 0;
};

/// From the tap on its row, until the viewer has slid in and settled; then back. The first page counts from
/// the touch until the end of the frame that first draws it. The touch comes `phase` after a frame begins.
Opening open(Phone& phone, const ViewerFile& file, Clock::duration phase)
{
    Opening opening;
    const QPointF row = phone.find(file.title).frame.center();
    phone.record();
    phone.frame();
    std::this_thread::sleep_for(phase);
    // The touch is handled at once, as the event loop of a phone would; its frame comes when it is due.
    const Clock::time_point tap = Clock::now();
    phone.tap(row);
    for (const auto end = tap + kLongestWait; !showsADrawing(phone);) {
        phone.frame();
        require(Clock::now() < end, "the viewer shows its first page");
    }
    opening.firstPage = std::chrono::duration<double, std::milli>(Clock::now() - tap).count();
    phone.settle();
    opening.frames = phone.recorded();
    phone.goBack();
    return opening;
}

/// Flicks the document up and lets it glide for a while, in timed frames.
void fling(Phone& phone, QQuickItem& list)
{
    QPointF finger(phone.stage().size().width() / 2, phone.stage().size().height() * 3 / 4);
    phone.press(finger);
    for (int i = 0; i < kFlickFrames; ++i) {
        finger.ry() -= kFlickSpeed;
        phone.move(finger);
        phone.frame();
    }
    phone.release(finger);
    for (int glide = 0; glide < kMostGlideFrames && list.property("moving").toBool(); ++glide)
        phone.frame();
}

std::unique_ptr<Phone> phoneIn(Rig& rig, const Screen& screen)
{
    Settings settings = rig.newDevice();
    settings.device = *Device::named(screen.device);
    auto phone = std::make_unique<Phone>(std::move(settings));
    phone->open("SHARED ORVANE EXPERIENCES");
    phone->open(kViewerCategory);
    return phone;
}

} // namespace

Results measureViewer(benchmark::State& state, Rig& rig)
{
    std::vector<std::unique_ptr<Phone>> phones;
    for (const Screen& screen : kScreens)
        phones.push_back(phoneIn(rig, screen));

    struct Scenario {
        const ViewerFile& file;
        const char* work;
    };
    const Scenario scenarios[] = {{kScannedDocument, "a document of 40 scanned pages"},
                                  {kPhotoFile, "a 12 MP photo"}};
    struct Kept {
        Samples frames, firstPage, qt;
    };
    std::map<std::pair<int, int>, Kept> kept;
    Samples rounds;
    // A finger's touch falls anywhere within a frame: each round a fifth of a frame further on.
    const auto phaseStep =
        std::chrono::duration_cast<Clock::duration>(phones.front()->context().clock.frameLength()) / kPhases;
    for ([[maybe_unused]] const auto round : state) {
        const Clock::duration phase = phaseStep * (std::ssize(rounds) % kPhases);
        double longest = 0;
        for (std::size_t device = 0; device < phones.size(); ++device) {
            Phone& phone = *phones[device];
            for (std::size_t which = 0; which < std::size(scenarios); ++which) {
                const Opening opening = open(phone, scenarios[which].file, phase);
                Kept& into = kept[{device, which}];
                keep(into.frames, opening.frames);
                into.firstPage.push_back(opening.firstPage);
                const QString path =
                    phone.context().documents.path(FileName::outside(scenarios[which].file.localName()));
                into.qt.push_back(
                    qtsOwnDraw(path, qRound(phone.stage().size().width() * Phone::kPixelsPerPoint)));
                longest = std::max(longest, std::ranges::max(opening.frames));
            }
        }
        noteRound(state, rounds, longest);
    }

    Results results;
    for (const auto& [key, samples] : kept) {
        const auto& [device, which] = key;
        const QString where = QString(" in the viewer, on a %1").arg(kScreens[device].name);
        results.figures.push_back(
            {.work = QString("the first page of %1%2").arg(scenarios[which].work, where),
             .value = median(samples.firstPage),
             .baselineWork = "Qt's own draw of it",
             .baseline = median(samples.qt),
             .target = {{Target::Kind::TimesBaseline, 1.5}}});
        results.frames.push_back({QString("opening %1%2").arg(scenarios[which].work, where), samples.frames});
    }

    // Through the long document, once on each device.
    for (std::size_t device = 0; device < phones.size(); ++device) {
        Phone& phone = *phones[device];
        phone.Driver::tap(kLongDocument.title);
        phone.comeToRest();
        phone.draw();
        QQuickItem& list = pageList(phone);
        phone.record();
        while (!list.property("atYEnd").toBool())
            fling(phone, list);
        phone.settle();
        require(showsADrawing(phone), "the last pages are drawn");
        results.frames.push_back({QString("flinging through a document of 300 pages in the viewer, on a %1")
                                      .arg(kScreens[device].name),
                                  phone.recorded()});
        phone.goBack();
    }
    return results;
}

} // namespace kob::bench
