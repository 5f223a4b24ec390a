/*
 * Opens an address through the desktop's default handler.
 */
#include "shell/platform/browser.h"

#include <QDesktopServices>

void DesktopBrowser::open(const QUrl& address)
{
    QDesktopServices::openUrl(address);
}
