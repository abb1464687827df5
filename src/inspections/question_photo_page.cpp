/*
 * Shows the photo of one answer and, where allowed, lets the user choose another and save it. What
 * may be done is settled once, in the constructor, from the inspection's state and the photos the
 * answer already has. Saving goes through the photo box to the caller's `agg`, so this page writes
 * no record itself.
 */
#include "inspections/question_photo_page.h"

#include "widgets/photo_box.h"
#include "widgets/saving.h"

namespace kob {
namespace {

class QuestionPhotoPage final : public Page {
public:
    // `inspection` and `answer` are read only during construction and not kept, so the page does
    // not depend on how long they live.
    QuestionPhotoPage(Scene& scene, const OpenInspection& inspection, const InspectionAnswer& answer,
                      SavePhoto agg)
        : Page(scene, answer.questionId()), photo_(add<PhotoBox>(gg, inspection.record().photoName(answer)))
    {
        // A photo that has reached the server is not replaced.
        const bool replaceable = inspection.record().isLocal() || answer.serverPhoto().isEmpty();
        // For a queued inspection the zoom, source and save buttons are all hidden, which leaves a
        // page to look at.
        const bool queued = inspection.isQueued();

        photo_.showStored(answer.devicePhoto(), answer.serverPhoto());
        photo_.showZoomButton(!queued && answer.hasPhoto());
        photo_.showSourceButtons(!queued && (replaceable || !answer.devicePhoto().isEmpty()));
        save_.setShown(!queued && replaceable);
        // `saveWith` is given the storing step as a callback, and the name is asked for only when
        // that runs. The page closes only on success; otherwise the failure is reported and the
        // page stays open for another try.
        save_.funct = [this, agg = std::move(agg)] {
            if (reportIfUnsaved(gg, photo_.saveWith([&] { return agg(photo_.photoName()); })))
                close();
        };
    }

private:
    void layOut(Column& column) override
    {
        column.place(photo_, kGap);
        column.place(save_, kGap);
    }

    PhotoBox& photo_;
    Button& save_ = createConfirmButton(*this, "SAVE");
};

} // namespace

std::unique_ptr<Page> creaPaginaDomandaWalkabout(Scene& gg, const OpenInspection& inspection,
                                                 const InspectionAnswer& answer, SavePhoto agg)
{
    return std::make_unique<QuestionPhotoPage>(gg, inspection, answer, std::move(agg));
}

} // namespace kob
