/*
 * A single way to open an address, with two forms: the desktop browser, and a log that only
 * records each address it is given, in order, for tests to read and clear.
 */
#pragma once

#include <QStringList>
#include <QUrl>

// Opens a web address in the learner's browser.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const QUrl& address) = 0;
};

class DesktopBrowser final : public Browser {
public:
    void open(const QUrl& address) override;
};

class BrowserLog final : public Browser {
public:
    void open(const QUrl& address) override { m_opened.append(address.toString()); }
    const QStringList& opened() const { return m_opened; }
    void clear() { m_opened.clear(); }

private:
    QStringList m_opened;
};
