// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/cupslibrary.h"
#include "print/printservice.h"

#include <QByteArray>
#include <QString>

// A connection to the print service that gives up at its deadline, less
// `keptMsecs` kept for a later step: every quarter second that a call waits
// for an answer, the deadline is checked. A printer that asks for a password
// gets it from the prompt, three times at most; without a prompt it gets
// none, and the library never asks on a terminal. The password is wiped
// when the connection closes.
class CupsConnection {
public:
    CupsConnection(const CupsLibrary &cups, PrintService::SharedDeadline deadline,
                   PrintService::PasswordPrompt prompt, QString printer, qint64 keptMsecs = 0);
    CupsConnection(const CupsConnection &) = delete;
    CupsConnection &operator=(const CupsConnection &) = delete;
    ~CupsConnection();

    const CupsLibrary &Cups() const { return m_cups; }
    http_t *Http() const { return m_http; }
    bool TimedOut() const { return m_deadline->RemainingTime() <= m_keptMsecs; }
    bool PasswordAsked() const { return m_passwordsAsked > 0; }
    bool Declined() const { return m_declined; }

    // Why the last call on this connection failed, in the service's words.
    QString Problem() const;

private:
    static const char *AskPassword(const char *, http_t *, const char *, const char *, void *data);
    static int KeepWaiting(http_t *, void *connection);

    const CupsLibrary &m_cups;
    PrintService::SharedDeadline m_deadline;
    PrintService::PasswordPrompt m_prompt;
    QString m_printer;
    qint64 m_keptMsecs = 0;
    http_t *m_http = nullptr;
    int m_passwordsAsked = 0;
    int m_passwordsGiven = 0;
    bool m_declined = false;
    QByteArray m_user;
    QByteArray m_password;
};
