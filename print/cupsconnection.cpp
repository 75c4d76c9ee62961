// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/cupsconnection.h"

#include <algorithm>

namespace {

// Opens one connection to the CUPS server, answers its password requests and puts a failure into
// words. The constructor installs two callbacks that carry `this`: one supplies passwords, the
// other is polled while a call waits. The counts of passwords asked for and given, left by the
// first, let Problem() tell an unanswered request from a refused login.
constexpr int kPasswordTries = 3;

} // namespace

CupsConnection::CupsConnection(const CupsLibrary &cups, PrintService::SharedDeadline deadline,
                               PrintService::PasswordPrompt prompt, QString printer, qint64 keptMsecs)
    : m_cups(cups), m_deadline(std::move(deadline)), m_prompt(std::move(prompt)), m_printer(std::move(printer)),
      m_keptMsecs(keptMsecs)
{
    // The library's settings are the calling thread's own; without this
    // it would ask for a password on the terminal, with no deadline.
    cups.cupsSetPasswordCB2(&CupsConnection::AskPassword, this);
    // With 20000 ms remaining and 5000 kept, connecting may take 15000. A deadline already spent
    // still gives 1, not zero or less.
    const int msec = int(std::clamp<qint64>(m_deadline->RemainingTime() - m_keptMsecs, 1, 60000));
    m_http = cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1, msec,
                               nullptr);
    if (m_http)
        cups.httpSetTimeout(m_http, 0.25, &CupsConnection::KeepWaiting, this);
}

CupsConnection::~CupsConnection()
{
    if (m_http)
        m_cups.httpClose(m_http);
    // The callback setting outlives this object and holds its address, so it is cleared on the
    // same thread.
    m_cups.cupsSetPasswordCB2(nullptr, nullptr);
    m_password.fill('\0');
}

QString CupsConnection::Problem() const
{
    if (m_passwordsAsked > 0 && m_passwordsGiven == 0)
        return PrintService::OwnReason(PrintService::kPasswordAsked);
    // Asked once more after the last password given: that one was refused.
    const ipp_status_t status = m_cups.cupsLastError();
    // Two requests with one answer mean that the first password was refused.
    if (m_passwordsGiven > 0
        && (m_passwordsAsked > m_passwordsGiven || status == IPP_STATUS_ERROR_NOT_AUTHORIZED
            || status == IPP_STATUS_ERROR_NOT_AUTHENTICATED))
        return PrintService::OwnReason(PrintService::kPasswordRefused);
    if (TimedOut())
        return PrintService::OwnReason(PrintService::kNoAnswer);
    if (!m_http)
        return PrintService::OwnReason(PrintService::kNotReached);
    const char *reason = m_cups.cupsLastErrorString();
    return reason && *reason ? QString::fromUtf8(reason) : PrintService::OwnReason(PrintService::kNoReason);
}

const char *CupsConnection::AskPassword(const char *, http_t *, const char *, const char *, void *data)
{
    auto &connection = *static_cast<CupsConnection *>(data);
    // Taken before this answer is counted, so it is false at the first prompt and true from the
    // second on.
    const bool refusedBefore = connection.m_passwordsGiven > 0;
    ++connection.m_passwordsAsked;
    // Null ends the login attempt; the request is already counted, which Problem() relies on.
    if (!connection.m_prompt || connection.m_declined || connection.m_passwordsGiven >= kPasswordTries)
        return nullptr;
    // The time the user takes to answer does not count against the run.
    if (!connection.m_deadline->Hold())
        return nullptr;
    const std::optional<PrinterLogin> login = connection.m_prompt(connection.m_printer, refusedBefore);
    connection.m_deadline->Release();
    if (!login) {
        connection.m_declined = true;
        return nullptr;
    }
    ++connection.m_passwordsGiven;
    connection.m_user = login->user.toUtf8();
    connection.m_cups.cupsSetUser(connection.m_user.constData());
    connection.m_password.fill('\0');
    connection.m_password = login->password.toUtf8();
    // The pointer leads into the member, which keeps the bytes alive after the return.
    return connection.m_password.constData();
}

int CupsConnection::KeepWaiting(http_t *, void *connection)
{
    // Zero makes the library give up the call.
    return static_cast<CupsConnection *>(connection)->TimedOut() ? 0 : 1;
}
