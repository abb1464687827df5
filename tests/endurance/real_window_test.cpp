#include "endurance/trial.h"
#include "endurance/virtual_display.h"
#include "state/json.h"
#include "support/journey_test.h"
#include "support/settling.h"

#include <QDeadlineTimer>

namespace kob::test {
namespace {

constexpr auto kPatience = 120s;
/// A tap that falls into the last instant of a slide is ignored, and a user would tap again.
constexpr auto kTapAgainAfter = 15s;
constexpr int kLookEveryMs = 150;
/// A distance between two colours.
constexpr int kClearly = 60;

/// Coarse enough for two renderers to agree on.
QImage blurred(const QImage& picture, QSize window)
{
    constexpr int kBlur = 6;
    return picture.scaled(window / kBlur, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

/// Whether `seen` is much more like `wanted` than like `other`, in the places where those clearly differ.
bool resembles(const QImage& seen, const QImage& wanted, const QImage& other)
{
    constexpr int kTimesNearer = 3;
    int fromWanted = 0;
    int fromOther = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            if (distance(wanted.pixel(x, y), other.pixel(x, y)) > kClearly) {
                fromWanted += distance(seen.pixel(x, y), wanted.pixel(x, y));
                fromOther += distance(seen.pixel(x, y), other.pixel(x, y));
            }
    return fromWanted * kTimesNearer <= fromOther;
}

/// Apart from something as small as a cursor that blinks or an icon that pulses.
bool standsStill(const QImage& seen, const QImage& last)
{
    constexpr int kMostMoving = 16;
    int moving = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            moving += distance(seen.pixel(x, y), last.pixel(x, y)) > kClearly ? 1 : 0;
    return moving <= kMostMoving;
}

/// The release app in a window. Each step is rehearsed off screen, on an app with a server of its own,
/// which tells where to click and what the window has to show before the next step.
class RealWindow : public JourneyTest, public testing::WithParamInterface<const char*> {
protected:
    ~RealWindow() override
    {
        kob_.kill();
        kob_.waitForFinished();
    }

    void open(const QString& device)
    {
        // With a key file, the app asks no keychain.
        const QString data = home_.filePath("data");
        QFile key(DocumentsFolder::keyFile(data));
        ASSERT_TRUE(makePrivateFolder(data) && key.open(QIODevice::WriteOnly));
        key.close();

        kob_.setProcessEnvironment(display_.environment());
        kob_.setProcessChannelMode(QProcess::ForwardedChannels);
        kob_.start(QCoreApplication::applicationDirPath() + "/../../release/bin/kob",
                   {"--server", realServer.url().toString(), "--ca", realServer.certificatePath(), "--data",
                    data, "--device", device});
        ASSERT_TRUE(kob_.waitForStarted()) << "the release preset has to be built first";
        window_ = display_.awaitWindow(kob_.processId());

        switchOn(device);
        user->launch();
        user->wait(kIntroAndHandOver - 1200ms);
        expected_ = rehearsed();
        user->wait(1200ms);
        follow("the start");
    }

    void click(const QString& name, int ordinal = 1)
    {
        const QPointF at = frameOf(name, ordinal).center();
        ASSERT_LT(at.y(), window_.height()) << name.toStdString();
        user->tap(at);
        const auto tapIt = [&] { display_.click(window_.topLeft() + at.toPoint()); };
        tapIt();
        follow(name, tapIt);
    }

    void enter(const QString& text)
    {
        user->type(text);
        user->pressEnter();
        display_.type(text);
        display_.pressKey("Return");
        follow(text);
    }

    void pressEscape()
    {
        user->pressBack();
        const auto pressIt = [this] { display_.pressKey("Escape"); };
        pressIt();
        follow("Escape", pressIt);
    }

private:
    [[nodiscard]] QImage rehearsed() { return blurred(user->screenshot(), window_.size()); }

    /// Waits until the window has made the change that the rehearsal has made, and stands still.
    void follow(const QString& step, const std::function<void()>& repeat = {})
    {
        settle(context());
        user->wait(1500ms);
        const QImage before = std::exchange(expected_, rehearsed());

        QDeadlineTimer again(kTapAgainAfter);
        QImage seen = before;
        for (const QDeadlineTimer deadline(kPatience);
             !deadline.hasExpired() && !kob_.waitForFinished(kLookEveryMs);) {
            const QImage last = std::exchange(seen, blurred(display_.picture(window_), window_.size()));
            if (standsStill(seen, last) && resembles(seen, expected_, before))
                return;
            if (repeat && again.hasExpired() && resembles(seen, before, expected_)) {
                repeat();
                again.setRemainingTime(kTapAgainAfter);
            }
        }
        display_.picture(window_).save("window_seen.png");
        user->shot("window_expected.png");
        throw std::runtime_error("after " + step.toStdString() +
                                 ", window_seen.png is not as window_expected.png");
    }

    QTemporaryDir home_;
    VirtualDisplay display_{home_.path()};
    QProcess kob_;
    QRect window_;
    QImage expected_;

protected:
    server::StandInServer realServer{home_.filePath("server")};
};

INSTANTIATE_TEST_SUITE_P(Endurance, RealWindow,
                         testing::Values("iphone", "ipad", "android", "android-tablet"), deviceLabel);

TEST_P(RealWindow, ComesUpToTheLoginForm)
{
    open(GetParam());
}

using RealWindowJourney = RealWindow;

TEST_F(RealWindowJourney, LeadsFromTheLoginToAnInspectionOnTheServer)
{
    // On the largest screen, where nothing has to be scrolled into view.
    ASSERT_NO_FATAL_FAILURE(open("ipad"));
    click("Email address");
    enter(server::kForeman.username);
    enter(server::kForeman.password);
    for (const char* name : {"INSPECTION", "NEW INSPECTION", "select...", "High-risk activities", "select...",
                             "Work at height", "Place: *"})
        click(name);
    enter("Pier 4");
    click("SET");
    click("CONTINUE");
    for (const auto& [group, questions] :
         {std::pair{"SCAFFOLDS", 2}, {"LADDERS", 1}, {"FALLS AND DROPPED OBJECTS", 3}}) {
        click(group);
        for (int row = 1; row <= questions; ++row)
            click(questions == 1 ? "N/A" : "Conform", row);
    }
    pressEscape();
    // Offline, or the list might change again before it has been seen.
    server.stop();
    realServer.stop();
    click("icon_load_carica.png");

    realServer.start();
    waitUntil([this] { return !realServer.requests("/API/v1.4/inspection/create.php").empty(); });
    const QJsonValue arrived = realServer.list(server::List::Inspections).value("records")[0];
    EXPECT_EQ(arrived["testata"][0]["Checklist_pk"], "Pier 4");
    QStringList results;
    for (const QJsonObject& answer : viewsOf(arrived["righe"]))
        results << answer["Checklist_r_risultato"].toString();
    EXPECT_EQ(results.join(' '), "C C NA C C C");
}

} // namespace
} // namespace kob::test
