#pragma once

#include "support/screen_test.h"
#include "widgets/buttons.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

namespace kob::test {

/// A page of any length, with two buttons near its top and nothing to tap below them.
struct SamplePage : Page {
    explicit SamplePage(Scene& scene, double pageLength = 0) : Page(scene, {}), length(pageLength)
    {
        first.funct = [this] { taps << "FIRST"; };
        second.funct = [this] { taps << "SECOND"; };
    }

    void readData() override
    {
        ++reads;
        run(onRead);
    }

    void layOut(Column& column) override
    {
        if (intest)
            column.place(*intest);
        column.place(first, kGap);
        column.place(second, kGap);
        column.setEndMargin(0);
        column.extendTo(length);
    }

    double length;
    Button& first = creaButton(*this, "FIRST");
    Button& second = creaButton(*this, "SECOND");
    QStringList taps;
    int reads = 0;
    Action onRead;
};

/// A scene for sample pages, and a finger that moves frame by frame.
class SamplePageTest : public SceneTest {
protected:
    static constexpr double kScreenHeight = 667;
    static constexpr double kBarHeight = 64;
    static constexpr double kLong = 5000;

    SamplePage& openSample(double length = 0) { return open(std::make_unique<SamplePage>(scene(), length)); }
    [[nodiscard]] NavigationShell& shell() { return scene().attivita(); }

    void passFrames(int frames) { user->wait(frames * context().clock.frameLength()); }

    void press(QPointF at = {10, 400}) { user->press(finger = at); }
    void press(const DisplayObject& object) { press(object.screenFrame().center()); }
    /// Down by `distance` in each of so many frames.
    void move(double distance, int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) {
            user->move(finger += QPointF(0, distance));
            passFrames(1);
        }
    }
    void lift() { user->release(finger); }
    /// Lifts the finger once it has stood still, so that the page does not glide.
    void stopAndLift()
    {
        passFrames(2);
        lift();
    }
    void dragSlowly(double distance)
    {
        press();
        move(distance);
        stopAndLift();
        user->wait(500ms);
    }

    void backKey(KeyPhase phase)
    {
        QKeyEvent key(phase == KeyPhase::Down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Back, {});
        QCoreApplication::sendEvent(&user->stage().window(), &key);
    }

    QPointF finger;
};

} // namespace kob::test
