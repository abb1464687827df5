#pragma once

#include "display/native_view.h"

namespace kob {

/// Shows a local PDF document, page under page, or a picture, as wide as the view and scrollable. Any other
/// file leaves it empty.
class DocumentView final : public NativeView {
public:
    DocumentView(Stage& stage, const QString& path);

private:
    void presentContent(const QRectF& view) override;
};

} // namespace kob
