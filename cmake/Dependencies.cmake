# tools/packages.txt lists the Debian packages that provide these.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Network Gui Qml Quick Svg WebEngineCore)
find_package(Qt6Keychain REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)

if(KOB_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
