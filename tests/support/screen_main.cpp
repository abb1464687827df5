#include "drive/driver.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

/// For the tests that need a screen.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    kob::Driver::prepareProcess(1);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
