#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>

#include <gtest/gtest.h>

#include <iostream>

namespace kob::test {

/// How much of something a test does: little by default, and much with KOB_LONG set.
[[nodiscard]] inline int amount(int usually, int inALongRun)
{
    return qEnvironmentVariableIsSet("KOB_LONG") ? inALongRun : usually;
}

/// Names each run of a test after its device.
inline std::string deviceLabel(const testing::TestParamInfo<const char*>& run)
{
    return QByteArray(run.param).replace('-', '_').toStdString();
}

/// The chance of one test. It follows from the test's name and KOB_SEED, which is 1 unless it is set.
class Dice {
public:
    Dice()
    {
        const QByteArray seed = qEnvironmentVariable("KOB_SEED", "1").toUtf8();
        // Beforehand, since a sanitizer's report ends the process.
        std::cout << "KOB_SEED=" << seed.data() << std::endl;
        const QByteArray source = seed + testing::UnitTest::GetInstance()->current_test_info()->name();
        std::seed_seq sequence(source.begin(), source.end());
        generator_.seed(sequence);
    }

    /// Both ends included.
    int between(int least, int most) { return generator_.bounded(least, most + 1); }
    double upTo(double most) { return generator_.bounded(most); }
    bool percent(int chance) { return between(1, 100) <= chance; }

    template <class Choices>
    auto oneOf(const Choices& choices)
    {
        return choices[between(0, static_cast<int>(std::ssize(choices)) - 1)];
    }

    QByteArray bytes(qsizetype count)
    {
        std::vector<quint32> words(count / sizeof(quint32) + 1);
        generator_.fillRange(words.data(), std::ssize(words));
        return {reinterpret_cast<const char*>(words.data()), count};
    }

private:
    QRandomGenerator generator_;
};

} // namespace kob::test
