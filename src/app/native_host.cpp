/*
 * Carries out what the screens ask of the host by message: quitting, taking or choosing a photo,
 * and opening a file. A photo's name goes back through the `photo` signal of `Context::host`, and
 * a raised `fileListChanged` starts the fetcher.
 */
#include "app/native_host.h"

#include "widgets/photo_flow.h"

namespace kob {

NativeHost::NativeHost(Context& context, SystemServices& system, Alerts& alerts, Signal<>& fileListChanged)
    : context_(context), system_(system), alerts_(alerts)
{
    context.host.hostMessage.connect(*this, [this](const HostMessage& request) { handle(request); });
    fileListChanged.connect(*this, [this] { fetcher_.fetchMissing(context_.stores.dati_fileshare); });
}

// The suffix test takes a whole family of types; neither `openGall` nor `openCamera` ends in
// `Open`. Other types are ignored.
void NativeHost::handle(const HostMessage& request)
{
    const FileName name = FileName::outside(request.message);
    if (request.type == "closeApp")
        system_.quit();
    else if (request.type == "openGall")
        answerWithPhoto(PhotoSource::Library, name);
    else if (request.type == "openCamera")
        answerWithPhoto(PhotoSource::Camera, name);
    else if (request.type.endsWith("Open"))
        open(name);
}

void NativeHost::answerWithPhoto(PhotoSource source, const FileName& name)
{
    storeSystemPhoto(system_, alerts_, context_.documents, source, name, *this,
                     [this](const NewPhoto& photo) { context_.host.photo(photo.file.text()); });
}

void NativeHost::open(const FileName& name)
{
    // A name without a stored document opens nothing.
    if (context_.documents.contains(name))
        system_.openFile(context_.documents.path(name));
}

} // namespace kob
