#pragma once

#include "display/native_view.h"

#include <map>

namespace kob {

class DocumentPages;

/// Shows a local PDF document, page under page, or a picture, as wide as the view and scrollable. Any other
/// file leaves it empty.
///
/// Nothing of it is read or drawn on the app's thread. Once the view has a width, the worker reads the
/// pages' sizes and draws the first page. From then on each page shows as a white sheet in its shape, and
/// its drawing when that comes: first the pages on the screen, from the top, then the one after and the one
/// before. Pages further away are let go.
class DocumentView final : public NativeView {
public:
    DocumentView(Stage& stage, const QString& path);
    ~DocumentView() override;

private:
    struct Drawing {
        /// Empty for a page that does not draw.
        QString source;
        int width = 0;
    };

    void open(const QString& path);
    void draw(int page);
    /// Calls `drawNext` once the list has laid out what has changed.
    void drawSoon();
    /// Lets go of the drawings far from the screen, and hands the worker the nearest page that needs one.
    void drawNext();
    void drawn(int page, int width, const QImage& image);
    /// Nearest first.
    [[nodiscard]] std::vector<int> wantedPages() const;
    /// The page at this height of the list's content, or -1.
    [[nodiscard]] int pageAt(double y) const;
    [[nodiscard]] int pixelWidth() const;
    void forget(int page);
    void showDrawings();
    void endCallbacks() override;

    std::shared_ptr<DocumentPages> document_;
    /// Empty until the document is open.
    std::vector<double> aspects_;
    std::map<int, Drawing> drawings_;
    /// Owns the opening, and then the one page that is being drawn.
    Tag task_;
    bool drawing_ = false;
    bool drawSoon_ = false;
};

} // namespace kob
