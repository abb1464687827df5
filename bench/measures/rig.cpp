/*
 * Sets up one server with enlarged lists and one model data folder, and hands out copies of that
 * folder, so that measures start from the same state without repeating the login and the reads.
 * The constructor fills the server first, then logs the model in, lets a Phone read the books, and
 * records the large inspection last. Devices share the server's link and certificate but not a
 * folder, so what one measure stores does not reach the next device.
 */
#include "measures/rig.h"

#include "display/pictures.h"
#include "inspections/catalogue.h"
#include "inspections/inspection_store.h"
#include "measures/large_data.h"
#include "meetings/meeting_store.h"
#include "phone/phone.h"
#include "state/shared_file.h"

#include <filesystem>

namespace kob::bench {
namespace {

using server::List;

constexpr int kMeetings = 20;
constexpr int kQuestionsPerAction = 10;

/// The documents are put in place, because 550 downloads would only make the run longer.
void logInWithDocuments(const Settings& settings, const server::StandInServer& server)
{
    SteppedClock clock;
    Context context(settings, clock, pictureDecodes);
    require(context.dati_login.logIn(encode(server.loginAnswer(server::kManager.username))) ==
                LoginRecord::Taken::Yes,
            "the login");
    // Opening for writing is enough to make an empty file under the local name. It would also cut
    // an existing file to nothing, so this loop has to stay ahead of the one that writes real
    // content.
    for (const SharedFile& file : viewsOf<SharedFile>(server.list(List::Files).value("records"))) {
        QFile copy(context.documents.path(file.localName()));
        require(copy.open(QIODevice::WriteOnly), "a document is written");
    }
    // The viewer opens these, so they have their content.
    for (const ViewerFile& file : kViewerFiles)
        require(context.documents.write(FileName::outside(file.localName()), contentOf(file)),
                "a document to view is written");
}

void recordLargeInspection(const Context& context)
{
    const InspectionStore store(context);
    const QJsonValue user = context.dati_login.userId();
    InspectionDetails details;
    details.place = kLargeInspectionPlace;
    details.userId = user;
    details.typeId = kLargeTypeId;
    details.language = "EN";
    const Inspection blank = store.create(details).value();

    // The blank one is kept beside the answered copy, because rewrite takes both the inspection as
    // it was and as it is to be.
    Inspection answered = blank;
    const InspectionType type =
        Catalogue(context.stores.dati_domande_walkabout).findType(kLargeTypeId).value();
    for (int number = 0; const QuestionSet& group : type.groups(blank.language()))
        for (const Question& question : group.questions) {
            // The count runs on across the groups and goes up before the test, so questions 10,
            // 20, 30 and so on do not conform. Of 300 questions, 30 get an action.
            const bool conforms = ++number % kQuestionsPerAction != 0;
            answered.setResult(question.id, conforms ? Result::Conform : Result::NotConform);
            if (!conforms)
                answered.raiseAction(question.text, user);
        }
    require(store.rewrite(blank, answered), "the inspection is stored");
}

} // namespace

// Callers put real work into the condition, such as writing a document, so this must run in every
// build, which an assert would not.
void require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(std::string("this should hold, but does not: ") + what);
}

Rig::Rig()
{
    server_.setList(List::Catalogue, largeCatalogue(server_.list(List::Catalogue)));
    server_.setList(List::Inspections, largeInspections(server_.list(List::Inspections)));
    server_.setList(List::Files, largeFileShare(server_.list(List::Files)));
    server_.setList(List::Books, largeBooks(server_.list(List::Books)));

    // The context used for the login ends with this call, before the Phone opens the same folder.
    logInWithDocuments(model_, server_);
    Phone phone(model_);
    phone.sync().aggiornaDatiLibri2();
    phone.finishTransfers();
    // The copies are made from what is on the disk.
    phone.finishWriting();
    recordLargeInspection(phone.context());
}

Settings Rig::newDevice()
{
    const Settings settings = newBlankDevice();
    // The target folder does not exist yet, and the copy makes it. Without an overwrite option a
    // file already there would be an error, which is why the name must be new.
    std::filesystem::copy(model_.dataFolder.toStdString(), settings.dataFolder.toStdString(),
                          std::filesystem::copy_options::recursive);
    return settings;
}

Settings Rig::newBlankDevice()
{
    // The count goes up first, so the names run device-1, device-2 and never repeat within a rig.
    // Only the path is made here, not the folder.
    return settingsFor(QString("device-%1").arg(++devices_));
}

Settings Rig::newDeviceWithPhotos()
{
    const Settings settings = newDevice();
    SteppedClock clock;
    Context context(settings, clock, pictureDecodes);
    const MeetingStore store(context);
    const Meeting model(firstOf(server_.list(List::Meetings).value("records")));
    const QByteArray photo = largePhoto();
    for (int i = 0; i < kMeetings; ++i) {
        // The next number comes from the store, so each meeting has to be inserted before the
        // following one is made. The photo's name is built from that number.
        Meeting meeting = model.duplicate(store.nextNumber().value_or(0));
        meeting.setDateAndPlace(model.date(), model.place());
        meeting.setDevicePhoto(meetingPhotoName(meeting.number()));
        require(context.documents.write(meeting.devicePhoto(), photo) && store.insert(meeting),
                "a meeting is stored");
    }
    return settings;
}

// Also initialises model_, so folder_ and server_ must stay declared before it.
Settings Rig::settingsFor(const QString& name) const
{
    return {.link = server_.url().toString(),
            .extraCertificate = server_.certificatePath(),
            .dataFolder = folder_.filePath(name)};
}

} // namespace kob::bench
