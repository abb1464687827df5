/*
 * Each read or write becomes one QKeychain job that runs on its own and hands its result to the
 * caller's callback as an Outcome. The callbacks capture nothing of the SystemKeychain, so a job
 * under way does not need it.
 */
#include "platform/keychain.h"

#include <qt6keychain/keychain.h>

namespace kob {
namespace {

Keychain::Outcome outcomeOf(const QKeychain::Job& job)
{
    using enum Keychain::Outcome;
    switch (job.error()) {
    case QKeychain::NoError:
        return Done;
    case QKeychain::EntryNotFound:
        return NotFound;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return Refused;
    // Every other error ends here, for example NoBackendAvailable or OtherError.
    default:
        return Unavailable;
    }
}

/// The job deletes itself when it has finished.
void start(QKeychain::Job* job, const QString& entry, Keychain::OnWritten onFinished)
{
    job->setKey(entry);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [job, onFinished = std::move(onFinished)] { onFinished(outcomeOf(*job)); });
    // Comes last, so that the key and the connection are in place before the job can finish.
    job->start();
}

} // namespace

void SystemKeychain::read(const QString& entry, OnRead onRead)
{
    auto* job = new QKeychain::ReadPasswordJob(service_);
    // The secret is taken from the job while it still emits its signal, before it is deleted. The
    // callback runs after a failure too, so the outcome decides whether the secret counts.
    start(job, entry,
          [job, onRead = std::move(onRead)](Outcome outcome) { onRead(outcome, job->binaryData()); });
}

void SystemKeychain::write(const QString& entry, const QByteArray& secret, OnWritten onWritten)
{
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setBinaryData(secret);
    start(job, entry, std::move(onWritten));
}

} // namespace kob
