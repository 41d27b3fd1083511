#include "ui/commands/PrintService.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#ifdef KORVAN_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace korvan::ui {

#ifdef KORVAN_HAVE_CUPS

namespace {

// How long a print server may take to accept a connection.
constexpr int ConnectTimeoutMs = 3000;

// The scheduler's list of printers can be seen to be non-empty without the
// right to read it.
bool LocalPrintersSetUp() {
    const QByteArray serverRoot = qgetenv("CUPS_SERVERROOT");
    const QString folder =
        serverRoot.isEmpty() ? QStringLiteral("/etc/cups") : QString::fromLocal8Bit(serverRoot);
    return QFileInfo(folder + QStringLiteral("/printers.conf")).size() > 0;
}

// The client's settings name a print server on another machine.
bool RemoteServerNamed(const char* server) {
    const QString name = QString::fromLocal8Bit(server);
    return !name.isEmpty() && !name.startsWith(QLatin1Char('/')) &&
           name != QLatin1String("localhost") && name != QLatin1String("127.0.0.1") &&
           name != QLatin1String("::1");
}

bool ServiceAnswers(const char* server) {
    http_t* connection = httpConnect2(server, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                      ConnectTimeoutMs, nullptr);
    if (connection == nullptr) {
        return false;
    }
    httpClose(connection);
    return true;
}

} // namespace

bool PrintServiceDown() {
    const char* server = cupsServer();
    if (!LocalPrintersSetUp() && !RemoteServerNamed(server)) {
        return false;
    }
    return !ServiceAnswers(server);
}

#else

// Systems without CUPS have no print service to be down.
bool PrintServiceDown() {
    return false;
}

#endif

} // namespace korvan::ui
