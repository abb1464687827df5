/*
 * Gets a new photo by one of two routes and hands it on as a `NewPhoto`. On Android a message goes
 * to the host and the answer comes back through the scene's `photo_event`; elsewhere the system
 * service delivers JPEG bytes, which are stored first. Both routes answer through a callback.
 */
#include "widgets/photo_flow.h"

#include "widgets/saving.h"

namespace kob {

void askForPhoto(Scene& gg, PhotoSource source, const FileName& name, const Owner& owner,
                 const std::function<void(NewPhoto)>& onPhoto)
{
    Context& context = gg.context();
    if (!context.device().isAndroid())
        return storeSystemPhoto(gg.system(), gg.alerts(), context.documents, source, name, owner, onPhoto);
    // The handler is in place before the message goes out, so the host's answer finds it. There is
    // one `photo_event` per scene: a further request replaces the handler of the one before.
    gg.photo_event = {owner, [=](const FileName& reported) { onPhoto(NewPhoto::fromHost(name, reported)); }};
    context.host.sendMessage(source == PhotoSource::Camera ? "openCamera" : "openGall", name.text());
}

void storeSystemPhoto(SystemServices& system, Alerts& alerts, const DocumentsFolder& documents,
                      PhotoSource source, const FileName& name, const Owner& owner,
                      const std::function<void(NewPhoto)>& onPhoto)
{
    if (!system.has(source))
        return alerts.show(source == PhotoSource::Camera
                               ? Alert{"Camera error", "This device does not have a camera."}
                               : Alert{"Gallery error", "The app can't access the device's galley."});
    // `name` and `onPhoto` are copied because the caller's references may be gone when the photo
    // arrives. `alerts` and `documents` are held by reference and must outlive the request.
    system.requestPhoto(source, owner, [=, &alerts, &documents](const QByteArray& jpeg) {
        const auto photo = NewPhoto::store(documents, name, jpeg);
        if (reportIfUnsaved(alerts, photo.has_value()) && photo)
            onPhoto(*photo);
    });
}

} // namespace kob
