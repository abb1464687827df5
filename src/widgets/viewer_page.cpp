/*
 * Fills a page with one document view, whose path in the documents folder is worked out from the
 * file name when the page is made.
 */
#include "widgets/viewer_page.h"

#include "display/document_view.h"

namespace kob {
namespace {

class ViewerPage final : public Page {
public:
    ViewerPage(Scene& scene, const FileName& file, const QString& title)
        : Page(scene, title), web_(add<DocumentView>(context().documents.path(file)))
    {}

private:
    void layOut(Column& column) override { fillWith(web_, column); }

    DocumentView& web_;
};

} // namespace

std::unique_ptr<Page> creaPaginaPdfReader(Scene& gg, const FileName& file, const QString& title)
{
    return std::make_unique<ViewerPage>(gg, file, title);
}

} // namespace kob
