#include <QCoreApplication>

#include <gtest/gtest.h>

/// For the tests that need no screen.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
