#include "sync/upload_queue.h"

#include "platform/log.h"
#include "state/json.h"
#include "sync/upload_form.h"

namespace kob {

UploadQueue::UploadQueue(Context& context, const UploadRoute& route, Action onDelivered)
    : context_(context), route_(route), onDelivered_(std::move(onDelivered))
{}

void UploadQueue::poll()
{
    timer_.cancel();
    timer_ = context_.clock.after(kPollPeriod, *this, [this] { poll(); });
    if (!context_.dati_login.isLoggedIn())
        return;

    Connection db = context_.database.open();
    for (const QString& id : route_.queue.ids(db))
        if (!inFlight_.contains(id)) {
            inFlight_.insert(id);
            send(id);
        }
}

void UploadQueue::send(const QString& id)
{
    Connection db = context_.database.open();
    const QVariant text = route_.load(db, id);
    // A read that failed looks like a missing record, or like an update without changes.
    if (db.failed())
        return retryLater(id);
    if (!text.isValid())
        return dropOrphan(id);

    if (const std::optional<QJsonObject> record = decodeObject(text.toByteArray()))
        post(id, *record);
    else
        qCWarning(appLog) << "Record" << id << "of" << route_.queue.name << "is damaged and stays unsent";
}

void UploadQueue::post(const QString& id, const QJsonObject& record)
{
    std::optional<UploadForm> form = UploadForm::prepare(context_, route_, id, record);
    if (!form) {
        qCWarning(appLog) << "Cannot prepare the files of record" << id << "of" << route_.queue.name;
        return retryLater(id);
    }

    const auto onAnswer = [this, id, files = form->files, session = context_.dati_login.session().lifetime()](
                              const std::optional<QByteArray>& body) {
        const std::optional<Answer> answer = Answer::from(body);
        if (answer && answer->code() == "200")
            clearAway(id, files);
        else if (answer && answer->refusesLogin())
            forceLogout(context_, session);
        else
            retryLater(id);
    };
    context_.network.postForm(context_.url(route_.path), std::move(form->parts), *this, onAnswer);
}

void UploadQueue::retryLater(const QString& id)
{
    context_.clock.after(kRetryDelay, *this, [this, id] {
        if (context_.dati_login.isLoggedIn())
            send(id);
    });
}

void UploadQueue::dropOrphan(const QString& id)
{
    // If this fails, the next poll finds the row again.
    std::ignore = context_.database.write([&](Connection& db) { route_.queue.remove(db, id); });
    inFlight_.remove(id);
}

void UploadQueue::clearAway(const QString& id, const std::vector<FileName>& files)
{
    const bool erased = context_.database.write([&](Connection& db) {
        route_.erase(db, id);
        route_.queue.remove(db, id);
    });
    if (!erased) {
        // Only the deletion is repeated: to send again would give the server the record twice.
        context_.clock.after(kRetryDelay, *this, [this, id, files] { clearAway(id, files); });
        return;
    }

    inFlight_.remove(id);
    for (const FileName& file : files)
        context_.documents.remove(file);
    onDelivered_();
    (context_.views.*route_.views).refresh();
}

} // namespace kob
