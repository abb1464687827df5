// What the sanitizers overlook in the libraries behind the native views. It is linked into every
// sanitized program that has a screen.

/// The web engine deletes some of its objects under a wrong size. This one check cannot be lifted for a
/// single library.
extern "C" const char* __asan_default_options()
{
    // With thread-local blocks intercepted, the leak check itself now and then crashes at exit.
    return "new_delete_type_mismatch=0:intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    // Qt's software renderer frees a QML image's texture with the next frame, and at the end there is none.
    return "leak:QSGTexture::QSGTexture\n"
           "leak:libfontconfig.so\n"
           "leak:libQt6Pdf.so\n"
           "leak:libQt6WebEngineCore.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
