/*
 * Registers the object as the URL handler of three schemes while it lives.
 */
#include "support/OpenedAddresses.h"

#include <QDesktopServices>

namespace lumtest {

namespace {
constexpr const char* kSchemes[] = {"file", "http", "https"};
}

// QDesktopServices calls open by its name, so it must stay a slot taking one QUrl.
OpenedAddresses::OpenedAddresses()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

OpenedAddresses::~OpenedAddresses()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void OpenedAddresses::open(const QUrl& address)
{
    mOpened.push_back(address);
}

} // namespace lumtest
