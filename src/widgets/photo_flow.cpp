#include "widgets/photo_flow.h"

#include "widgets/saving.h"

namespace kob {

void askForPhoto(Scene& gg, PhotoSource source, const FileName& name, const Owner& owner,
                 const std::function<void(NewPhoto)>& onPhoto)
{
    const bool fromCamera = source == PhotoSource::Camera;
    if (gg.context().device().isAndroid()) {
        gg.photo_event = {owner,
                          [=](const FileName& reported) { onPhoto(NewPhoto::fromHost(name, reported)); }};
        gg.context().host.sendMessage(fromCamera ? "openCamera" : "openGall", name.text());
    } else if (!gg.system().has(source)) {
        gg.alerts().show(fromCamera ? Alert{"Camera error", "This device does not have a camera."}
                                    : Alert{"Gallery error", "The app can't access the device's galley."});
    } else {
        gg.system().requestPhoto(source, owner, [=, &gg](const QByteArray& jpeg) {
            const auto photo = NewPhoto::store(gg.context().documents, name, jpeg);
            if (reportIfUnsaved(gg, photo.has_value()) && photo)
                onPhoto(*photo);
        });
    }
}

} // namespace kob
