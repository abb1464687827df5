/*
 * Drives the list readers and upload queues through a login's life. A session adopts cached lists
 * before it asks the server for new ones, and a logout makes the same readers forget before the
 * stores are emptied. The two book readers stand outside that cycle, since they need no login.
 */
#include "sync/sync.h"

#include "platform/log.h"
#include "sync/secret_values.h"

namespace kob {

Sync::Sync(Context& context) : context_(context) {}

void Sync::startBooks()
{
    bookList_.adoptCache();
    aggiornaDatiLibri();
    aggiornaDatiLibri2();
}

void Sync::logIn(const QString& username, const QString& password, const Owner& owner, OnLoginResult onResult)
{
    requestLogin(context_, username, password, owner, std::move(onResult));
}

void Sync::prepareSession()
{
    if (!context_.dati_login.isLoggedIn())
        return;
    for (Reader* reader : userReaders())
        reader->startAdoptingCache();
}

void Sync::startSession()
{
    // With a minimum of 16, a key of 15 characters is warned of.
    if (const QString key = context_.dati_login.apikey(); !key.isEmpty() && !isHuntedKey(key))
        qCWarning(appLog).noquote()
            << QString("The key of this login is shorter than %1 characters: too short "
                       "to be looked for in the other texts of the answers, it is emptied "
                       "only where it stands under its own name")
                   .arg(kShortestHuntedKey);
    context_.views.refreshProfile();
    // Repeats harmlessly after an earlier call: a reader already adopting, or already holding this
    // login's list, does nothing.
    prepareSession();
    files_.followList();
    context_.views.groups_fileshare.refresh();

    for (Reader* reader : userReaders())
        reader->read();
    carica_walkabout();
    carica_walkabout1();
    carica_attendance();
}

void Sync::cancelTimersAgg()
{
    // Comes first, so that no answer still decoding can refill the stores emptied below.
    for (Reader* reader : userReaders())
        reader->forget();
    context_.views.forgetUser();
    context_.stores.forgetUser();
    context_.dati_login.logOut();
}

bool Sync::firstLoadPending() const
{
    // The catalogue outlasts a logout, and serves the next user until that user's own has come.
    const bool hasTypes = !context_.stores.dati_domande_walkabout.value("tipologie").toArray().isEmpty();
    // A list adopted from the cache counts as delivered, so a launch offline can pass.
    return !(files_.hasDelivered() && sites_.hasDelivered() && meetings_.hasDelivered() &&
             (catalogue_.hasDelivered() || hasTypes));
}

void Sync::aggiornaDatiLibri2(const QString& libroId)
{
    if (libroId.isEmpty())
        bookContents_.read();
    else
        bookContents_.readBook(libroId);
}

std::vector<Reader*> Sync::userReaders()
{
    // A reader left out would keep its answers across a logout.
    return {&files_, &inspections_, &catalogue_, &meetings_, &sites_};
}

void Sync::readInspectionsAgain()
{
    aggiornaDatiWalkabout();
    aggiornaDatiWalkaboutDomande();
}

} // namespace kob
