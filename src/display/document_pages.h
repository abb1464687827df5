#pragma once

// For use inside display/ only.

#include <QQuickImageProvider>

namespace kob {

/// Draws the pages of local documents for QML. A picture is a document of one page.
class DocumentPages final : public QQuickImageProvider {
public:
    static constexpr auto kId = "pages";

    DocumentPages() : QQuickImageProvider(Image) {}

    /// For each page that can be shown, a map of its image's `source` and its `aspect`, the height divided
    /// by the width. The file is known by its content, not its name.
    [[nodiscard]] static QVariantList list(const QString& path);

    /// `id` is the page's index, a slash and the percent-encoded path. Only the width of `wanted` counts. May
    /// run on any thread.
    QImage requestImage(const QString& id, QSize* size, const QSize& wanted) override;
};

} // namespace kob
