// A process that holds nothing but the app, for the benchmark's figures on memory. It takes the options of
// `kob`, expects meetings with photos on the device, and prints its figures as one JSON object.

#include "measures/large_data.h"
#include "meetings/meeting_store.h"
#include "phone/phone.h"
#include "phone/stopwatch.h"
#include "state/json.h"

#include <QGuiApplication>

#include <malloc.h>

#include <fstream>
#include <iostream>

using namespace kob;
using namespace kob::bench;

namespace {

constexpr int kPushes = 500;
/// These fill the caches of fonts, artwork and compiled components first.
constexpr int kWarmUpPushes = 21;
/// The taps from the home page to each page pushed in turn, the heaviest among them.
const std::array<QStringList, 7> kPushedPages{{
    {"DOCUMENTS"},
    {"MANAGER'S TOOLS"},
    {"ACTION TRACKER"},
    {"INSPECTION"},
    {"INSPECTION", kLargeInspectionPlace},
    {"MEETING"},
    {"SHARED ORVANE EXPERIENCES", kLongCategory},
}};

double megabytes(const QByteArray& field)
{
    const QByteArray status = readFile("/proc/self/status").value();
    const QByteArray kibibytes = status.mid(status.indexOf(field) + field.size()).simplified().split(' ')[0];
    return kibibytes.toDouble() * 1024 / 1e6;
}

double resident()
{
    return megabytes("VmRSS:");
}

double heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// The most that was resident since the start, or since `forgetPeak`.
double peak()
{
    return megabytes("VmHWM:");
}

void forgetPeak()
{
    std::ofstream("/proc/self/clear_refs") << 5;
}

void uploadAll(Phone& phone, const MeetingStore& store)
{
    for (const Meeting& meeting : store.all())
        if (!store.enqueue(meeting))
            throw DriveError("a meeting cannot be queued");
    phone.sync().carica_attendance();
    phone.finishTransfers();
    phone.frame();
    if (!store.all().empty())
        throw DriveError("a meeting has not been sent");
}

void pushAndPop(Phone& phone, int times)
{
    for (int i = 0; i < times; ++i) {
        const QStringList& taps = kPushedPages.at(i % kPushedPages.size());
        for (const QString& name : taps)
            phone.open(name);
        for ([[maybe_unused]] const QString& name : taps)
            phone.goBack();
    }
}

QJsonObject measure(Phone& phone)
{
    const MeetingStore store(phone.context());
    QJsonObject figures{{"home", resident()}};

    phone.open("MEETING");
    phone.flingToEnd();
    phone.settle();
    figures["photos"] = peak();

    figures["beforeUpload"] = resident();
    forgetPeak();
    uploadAll(phone, store);
    figures["upload"] = peak();

    phone.goBack();
    pushAndPop(phone, kWarmUpPushes);
    // The pushes take minutes of the app's time, so the reads that fall into those belong on both sides.
    phone.wait(kFileShareRoute.period);
    figures["beforePushes"] = resident();
    figures["heapBeforePushes"] = heapInUse();
    pushAndPop(phone, kPushes);
    figures["afterPushes"] = resident();
    figures["heapAfterPushes"] = heapInUse();
    return figures;
}

} // namespace

int main(int argc, char** argv)
try {
    const Settings settings = readSettings({argv, argv + argc});
    Driver::prepareProcess(Phone::kPixelsPerPoint);
    const QGuiApplication application(argc, argv);
    Phone phone(settings);
    std::cout << encode(measure(phone)).constData() << '\n';
} catch (const std::exception& error) {
    std::cerr << "bench-memory: " << error.what() << '\n';
    return EXIT_FAILURE;
}
