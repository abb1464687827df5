/*
 * Joins the listener, the faults, the routes and the store. For each request the listener calls
 * State::handle(), which logs it, asks the saboteur for a plan, takes the substitute or works out
 * the real answer, and delivers it once the data lock is released. The public members read and
 * change the same store and log under that lock. stop() and start() only remove and create the
 * listener, while the reserved port, the certificate, the data and the faults stay as they are.
 */
#include "server/stand_in_server.h"

#include "server/accounts.h"
#include "server/https_listener.h"
#include "server/routes.h"
#include "server/saboteur.h"

#include <QCoreApplication>
#include <QUuid>

#include <mutex>
#include <stdexcept>

namespace kob::server {

struct StandInServer::State {
    State(const QString& dataFolder, quint16 wantedPort, Log log, Issuer issuer)
        : port(wantedPort),
          certificate(Certificate::keptIn(dataFolder, issuer)),
          log(log),
          store(dataFolder, QCoreApplication::applicationDirPath() + "/../share/kob-server")
    {}

    Response handle(const Request& request)
    {
        std::unique_lock lock(dataMutex);
        // Logged before the plan is made, so that requests which meet a fault are listed too.
        if (log == Log::Requests)
            requests.push_back(request);
        const Saboteur::Plan plan = saboteur.planFor(request);
        // With a substitute, soundAnswer() does not run, and so the store stays unchanged.
        const Response response = plan.substitute ? *plan.substitute : soundAnswer(request);
        // Delivery may block until heal() or stop(). With the lock still held, one stalled request
        // would hold up all others and the members that read the data.
        lock.unlock();
        return plan.deliver(response);
    }

    Response soundAnswer(const Request& request)
    {
        try {
            return respond(store, request);
        } catch (const std::runtime_error& error) {
            // A failure of the store becomes an answer here instead of leaving the handler as an
            // exception.
            qWarning("%s", error.what());
            return Response::code(codes::kServerError);
        }
    }

    const ReservedPort port;
    const Certificate certificate;
    const Log log;
    Saboteur saboteur;

    std::mutex dataMutex;
    Store store;
    std::vector<Request> requests;

    // A mutex of its own, because stopping waits for handlers that need the other.
    std::mutex listenerMutex;
    // Declared last and so destroyed first, before the store, the faults and the port that its
    // handlers use.
    std::optional<HttpsListener> listener;
};

StandInServer::StandInServer(const QString& dataFolder, quint16 port, Log log, Issuer issuer)
    : state_(std::make_unique<State>(dataFolder, port, log, issuer))
{
    start();
}

StandInServer::~StandInServer()
{
    stop();
}

QUrl StandInServer::url() const
{
    return {QString("https://%1:%2").arg(kLoopback).arg(state_->port.number())};
}

QString StandInServer::certificatePath() const
{
    return state_->certificate.trustPath;
}

void StandInServer::stop()
{
    const std::scoped_lock lock(state_->listenerMutex);
    // Has to come before the reset, which waits for the handlers: a stalled one returns only when
    // healed or offline.
    state_->saboteur.goOffline();
    state_->listener.reset();
}

void StandInServer::start()
{
    const std::scoped_lock lock(state_->listenerMutex);
    if (state_->listener)
        return;
    // Comes before the listener exists, or the first requests to meet a stall would give up at
    // once.
    state_->saboteur.goOnline();
    state_->listener.emplace(state_->certificate, state_->port,
                             std::bind_front(&State::handle, state_.get()));
}

void StandInServer::fail(const QString& pathPrefix, Fault fault)
{
    state_->saboteur.add(pathPrefix, std::move(fault));
}

void StandInServer::heal(const QString& pathPrefix)
{
    state_->saboteur.heal(pathPrefix);
}

QJsonObject StandInServer::loginAnswer(const QString& username) const
{
    const std::scoped_lock lock(state_->dataMutex);
    if (const auto user = findUser(state_->store, "username", username))
        return loginAnswerFor(*user);
    throw std::runtime_error("there is no user " + username.toStdString());
}

void StandInServer::revokeLogin(const QString& username)
{
    // The old key then belongs to no user, and the next login reads the new one from the profile.
    setProfileValue(username, "apikey", QUuid::createUuid().toString(QUuid::Id128));
}

void StandInServer::setProfileValue(const QString& username, const QString& key, const QJsonValue& value)
{
    const std::scoped_lock lock(state_->dataMutex);
    setUserValue(state_->store, username, key, value);
}

QJsonObject StandInServer::list(List list) const
{
    const std::scoped_lock lock(state_->dataMutex);
    return state_->store.list(list);
}

void StandInServer::setList(List list, const QJsonObject& content)
{
    const std::scoped_lock lock(state_->dataMutex);
    state_->store.setList(list, content);
}

std::optional<QByteArray> StandInServer::file(const QString& path) const
{
    const std::scoped_lock lock(state_->dataMutex);
    // Read straight from the store, so neither faults nor the key check of the served pages apply.
    return state_->store.file(path);
}

void StandInServer::putFile(const QString& path, const QByteArray& bytes)
{
    const std::scoped_lock lock(state_->dataMutex);
    state_->store.putFile(path, bytes);
}

std::vector<Request> StandInServer::requests(const QString& pathPrefix) const
{
    const std::scoped_lock lock(state_->dataMutex);
    std::vector<Request> matching;
    std::ranges::copy_if(state_->requests, std::back_inserter(matching),
                         [&](const Request& request) { return request.path.startsWith(pathPrefix); });
    return matching;
}

void StandInServer::clearRequests()
{
    const std::scoped_lock lock(state_->dataMutex);
    state_->requests.clear();
}

} // namespace kob::server
