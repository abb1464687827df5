/*
 * Loads pages from the fixture's server into a WebView and judges the outcome from outside: by the
 * colour at one point of the screen and by the requests that the server has logged. A test hands
 * open() the path of an extra certificate and, where it matters, another host name. Since open()
 * returns only when the load has ended, the log can be checked right after it, even if the
 * connection was refused.
 */
#include "display/native_view_test.h"
#include "display/web_view.h"

namespace kob::test {
namespace {

constexpr QPoint kMiddle(180, 300);

class WebViewTest : public NativeViewTest {
protected:
    WebViewTest()
    {
        // The link is stretched over the whole page, so a tap at kMiddle hits it and the colour
        // there is still the page's own.
        server.putFile("/first.html",
                       "<body bgcolor=red><a href=second.html style='position: fixed; inset: 0'></a>");
        server.putFile("/second.html", "<body bgcolor=lime>");
    }

    /// Opens the first page, and waits until its load has ended one way or the other.
    WebView& open(const QString& certificate, const QString& host = "127.0.0.1")
    {
        return open(context().url("/first.html"), certificate, host);
    }

    WebView& open(QUrl url, const QString& certificate, const QString& host = "127.0.0.1")
    {
        // Replaces only the host. Port and path stay, so the same server is reached under another
        // name.
        url.setHost(host);
        WebView& view = show<WebView>(url, certificate);
        view.onNavigation = [this] { ++navigations; };
        // The fixture outlives the views of one test, so each view counts from zero. One report is
        // not enough, as the load ends with the second.
        navigations = 0;
        waitUntil([this] { return navigations >= 2; });
        return view;
    }

    int navigations = 0;
};

TEST_F(WebViewTest, FollowsALinkAndGoesBackAndForward)
{
    WebView& view = open(server.certificatePath());
    awaitColor(kMiddle, Qt::red);
    EXPECT_FALSE(view.canGoBack() || view.canGoForward());

    bool backOffered = false;
    // Takes the place of the counter that open() set. The flag changes only on a report, so the
    // waits below also prove that the view announces the change.
    view.onNavigation = [&] { backOffered = view.canGoBack(); };
    // A page that has only just appeared may miss a tap.
    QDeadlineTimer again(0);
    waitUntil([&] {
        // The deadline starts out expired, so the first pass taps at once and later ones at most
        // once a second.
        if (again.hasExpired()) {
            user->move(kMiddle);
            user->tap(kMiddle);
            again.setRemainingTime(1s);
        }
        return !server.requests("/second.html").empty();
    });
    // The page's lime is the same colour as Qt::green, #00ff00.
    awaitColor(kMiddle, Qt::green);
    waitUntil([&] { return backOffered; });

    view.back();
    awaitColor(kMiddle, Qt::red);
    waitUntil([&] { return !backOffered && view.canGoForward(); });
    view.forward();
    awaitColor(kMiddle, Qt::green);
}

TEST_F(WebViewTest, AServerThatTheExtraCertificateDoesNotVouchForGetsNoRequest)
{
    const server::StandInServer other(folder.filePath("other"));
    open({});
    open(other.certificatePath());
    // The certificate is the right one here, but the host name is not.
    open(server.certificatePath(), "another.localhost");
    EXPECT_TRUE(server.requests().empty());

    // The counterpart: with a matching name the same server does get its request, so the empty log
    // above was not due to a dead server.
    open(server.certificatePath(), "localhost");
    EXPECT_EQ(server.requests("/first.html").size(), 1);
}

TEST_F(WebViewTest, AnExtraCertificateMayBeAnAuthority)
{
    server::StandInServer signedByAuthority(folder.filePath("signed"), 0,
                                            server::StandInServer::Log::Requests, server::Issuer::Authority);
    signedByAuthority.putFile("/first.html", "<body bgcolor=red>");
    const QUrl page(signedByAuthority.url().toString() + "/first.html");
    open(page, server.certificatePath());
    EXPECT_TRUE(signedByAuthority.requests().empty());

    open(page, signedByAuthority.certificatePath());
    awaitColor(kMiddle, Qt::red);
    EXPECT_EQ(signedByAuthority.requests("/first.html").size(), 1);
}

TEST_F(WebViewTest, AnExtraCertificateMayBeAnIntermediateAuthority)
{
    const QString keptIn = folder.filePath("operator");
    server::StandInServer operatorServer(keptIn, 0, server::StandInServer::Log::Requests,
                                         server::Issuer::Intermediate);
    operatorServer.putFile("/first.html", "<body bgcolor=red>");
    // Hands over the intermediate's certificate, from the folder that the server was given, and
    // not the server's own.
    open(QUrl(operatorServer.url().toString() + "/first.html"),
         server::Certificate::keptIn(keptIn, server::Issuer::Intermediate).intermediatePath);
    awaitColor(kMiddle, Qt::red);
    EXPECT_EQ(operatorServer.requests("/first.html").size(), 1);
}

} // namespace
} // namespace kob::test
