// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/privatecups.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cups/cups.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

// Runs a CUPS scheduler of the tests' own in a temporary folder, with servers that delay, withhold
// or never give its answers. PrivateCups::Prepare must come first, as it sets this folder, from
// which the paths are built, and the environment that leads CUPS clients there. Start then writes
// the configuration and launches cupsd, after which queues can be added and jobs read back. The
// relays take TCP clients on a loopback port and copy bytes to and from a scheduler's local socket
// on threads of their own, which their destructors stop and join.
QString g_folder;

// A short write counts as a failure. The permissions are set last, once the contents are in place.
bool WriteFile(const QString &path, const QByteArray &contents, QFile::Permissions permissions)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        return false;
    file.close();
    return file.setPermissions(permissions);
}

// Gives the tool 20 seconds and succeeds only on a normal exit with code 0. The output is written
// on success alone, so a caller's array keeps its old value otherwise.
bool RunTool(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(20000))
        return false;
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(' ')),
                 tool.readAllStandardError().constData());
        return false;
    }
    if (output)
        *output = tool.readAllStandardOutput();
    return true;
}

// A connection to the local socket at `path`; -1 when there is none.
int ConnectToSocket(const QByteArray &path)
{
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed address and the byte held back keep the path terminated; a path longer than that
    // is cut short.
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    if (connection >= 0 && ::connect(connection, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
        return connection;
    // A socket that did not connect is closed here, so the caller has a descriptor to close only
    // when the result is not -1.
    if (connection >= 0)
        ::close(connection);
    return -1;
}

// A socket listening on a port of the loopback address that the system
// chooses; -1 when there is none.
int ListenOnLoopback(int &port)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the zeroed address is 0, which asks the system to choose one; getsockname then
    // reads back which it was. On failure `port` is left as the caller set it.
    if (listener >= 0 && ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::listen(listener, 16) == 0
        && ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
        return listener;
    }
    if (listener >= 0)
        ::close(listener);
    return -1;
}

} // namespace

// Gives 0 when no socket could listen. The port is released again before the return, so nothing
// reserves it for the caller.
int FreeTcpPort()
{
    int port = 0;
    const int probe = ListenOnLoopback(port);
    if (probe >= 0)
        ::close(probe);
    return port;
}

// Nothing ever accepts here. The system completes connections into the listen queue by itself, so
// a client connects and then waits for an answer that does not come.
SilentServer::SilentServer() : m_socket(ListenOnLoopback(m_port)) {}

SilentServer::~SilentServer()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

namespace {

// Asks the process to end and kills it after 5 seconds if it has not, so that no child outlives
// its test.
void EndProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// Tells by connecting whether something listens on the port; the connection is closed at once
// without a byte sent.
bool Listening(int port)
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(quint16(port));
    const bool connected = probe >= 0 && ::connect(probe, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (probe >= 0)
        ::close(probe);
    return connected;
}

} // namespace

DriverlessPrinter::~DriverlessPrinter()
{
    // The printer goes before the bus that it was started with.
    EndProcess(m_printer);
    EndProcess(m_bus);
}

// Each step needs the one before: the attributes file and the bus's address are given to the
// printer, and the printer must be listening before the queue is made.
bool DriverlessPrinter::Start(PrivateCups &cups, const QString &name, const QByteArray &attributes)
{
    const QString folder = PrivateCups::Folder() + QStringLiteral("/driverless-") + name;
    QDir().mkpath(folder);
    const QString attributesFile = folder + QStringLiteral("/attributes.conf");
    if (!WriteFile(attributesFile, attributes, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther))
        return false;
    // The address is printed to descriptor 1, the standard output, and read back below as its
    // first line. Without forking, the daemon stays the process that m_bus can end.
    m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                QStringLiteral("--print-address=1")});
    if (!m_bus.waitForReadyRead(10000))
        return false;
    const QString bus = QString::fromUtf8(m_bus.readLine()).trimmed();
    const int port = FreeTcpPort();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Sends the printer to the private bus wherever it would use the system's.
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus);
    m_printer.setProcessEnvironment(environment);
    m_printer.setProcessChannelMode(QProcess::MergedChannels);
    m_printer.start(QStringLiteral("ippeveprinter"),
                    {QStringLiteral("-r"), QStringLiteral("off"), QStringLiteral("-n"), QStringLiteral("localhost"),
                     QStringLiteral("-p"), QString::number(port), QStringLiteral("-a"), attributesFile,
                     QStringLiteral("-k"), QStringLiteral("-d"), folder, name});
    // Until the printer listens, or gives up.
    if (!QTest::qWaitFor([&] { return m_printer.state() == QProcess::NotRunning || Listening(port); }, 10000)
        || m_printer.state() == QProcess::NotRunning)
        return false;
    // The "everywhere" model makes lpadmin ask the printer itself for its capabilities, so this
    // fails unless the printer already answers.
    return cups.Admin(QStringLiteral("lpadmin"),
                      {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                       QStringLiteral("ipp://localhost:%1/ipp/print").arg(port), QStringLiteral("-m"),
                       QStringLiteral("everywhere")});
}

SlowThenSilentServer::SlowThenSilentServer(const QString &schedulerSocket, int delayMsecs)
    : m_schedulerSocket(QFile::encodeName(schedulerSocket)), m_delayMsecs(delayMsecs),
      m_listener(ListenOnLoopback(m_port))
{
    // Started in the body, when the socket and the other members named above are set, as the
    // thread uses them straight away.
    m_relay = std::thread([this] { Relay(); });
}

SlowThenSilentServer::~SlowThenSilentServer()
{
    // The loops in Relay look at m_stop at least every tenth of a second, so the join is short.
    // The listener is closed after it because the thread may still be polling it.
    m_stop = true;
    m_relay.join();
    if (m_listener >= 0)
        ::close(m_listener);
}

QString SlowThenSilentServer::Address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void SlowThenSilentServer::Relay()
{
    // Waits for a descriptor to be readable, a tenth of a second at a time,
    // until the server is asked to stop.
    const auto readable = [this](int fd, int msecs) {
        QElapsedTimer waited;
        waited.start();
        while (!m_stop && waited.elapsed() < msecs) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 100) > 0)
                return true;
        }
        return false;
    };
    // Without a client within a minute the thread ends, and later connections stay unanswered.
    if (!readable(m_listener, 60000))
        return;
    const int client = ::accept(m_listener, nullptr, nullptr);
    const int scheduler = ConnectToSocket(m_schedulerSocket);
    // Either side may have failed alone, so whichever descriptor did open is closed.
    if (client < 0 || scheduler < 0) {
        if (client >= 0)
            ::close(client);
        if (scheduler >= 0)
            ::close(scheduler);
        return;
    }
    // On the first connection the client's bytes go on at once and the
    // scheduler's first answer waits; later connections are never taken.
    bool delayed = false;
    char chunk[65536];
    while (!m_stop) {
        pollfd ready[2] = {{client, POLLIN, 0}, {scheduler, POLLIN, 0}};
        if (::poll(ready, 2, 100) <= 0)
            continue;
        // A peer that closes also makes its descriptor readable; recv then gives 0 and the relay
        // ends. MSG_NOSIGNAL on the sends keeps a closed peer from ending the test with SIGPIPE.
        if (ready[0].revents & POLLIN) {
            const ssize_t got = ::recv(client, chunk, sizeof chunk, 0);
            if (got <= 0)
                break;
            ::send(scheduler, chunk, size_t(got), MSG_NOSIGNAL);
        }
        if (ready[1].revents & POLLIN) {
            const ssize_t got = ::recv(scheduler, chunk, sizeof chunk, 0);
            if (got <= 0)
                break;
            if (!delayed) {
                // poll ignores a descriptor of -1, so this is a plain wait that m_stop can cut
                // short. The answer already sits in `chunk`, and nothing is relayed either way
                // meanwhile.
                readable(-1, m_delayMsecs);
                delayed = true;
            }
            ::send(client, chunk, size_t(got), MSG_NOSIGNAL);
        }
    }
    ::close(client);
    ::close(scheduler);
}

DocumentHoldingServer::DocumentHoldingServer(const QString &schedulerSocket, Held held)
    : m_schedulerSocket(QFile::encodeName(schedulerSocket)), m_held(held), m_listener(ListenOnLoopback(m_port))
{
    m_acceptor = std::thread([this] { Accept(); });
}

DocumentHoldingServer::~DocumentHoldingServer()
{
    m_stop = true;
    // The acceptor is joined first, since it is what adds to m_relays; after that the list no
    // longer changes and can be walked.
    m_acceptor.join();
    for (std::thread &relay : m_relays)
        relay.join();
    if (m_listener >= 0)
        ::close(m_listener);
}

QString DocumentHoldingServer::Address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void DocumentHoldingServer::Accept()
{
    while (!m_stop && m_listener >= 0) {
        pollfd ready{m_listener, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        // Each client has a relay thread of its own, so one that is held does not block the
        // others. Finished threads stay in the list until the destructor joins them.
        if (const int client = ::accept(m_listener, nullptr, nullptr); client >= 0)
            m_relays.emplace_back([this, client] { Relay(client); });
    }
}

void DocumentHoldingServer::Relay(int client)
{
    // Every client gets its own scheduler connection and its own gate, so the requests of two
    // clients never mix.
    const int scheduler = ConnectToSocket(m_schedulerSocket);
    if (scheduler < 0) {
        ::close(client);
        return;
    }
    RequestGate gate(m_held);
    char chunk[65536];
    while (!m_stop) {
        pollfd ready[2] = {{client, POLLIN, 0}, {scheduler, POLLIN, 0}};
        if (::poll(ready, 2, 100) <= 0)
            continue;
        // A hang-up is acted on as well, so that recv reports the end of the connection and the
        // loop stops.
        if (ready[0].revents & (POLLIN | POLLHUP)) {
            const ssize_t got = ::recv(client, chunk, sizeof chunk, 0);
            if (got <= 0)
                break;
            // The gate may keep bytes back, either to wait for the rest of a part or because the
            // request is held, and then gives nothing to send.
            const QByteArray passed = gate.Pass(QByteArray(chunk, int(got)));
            if (!passed.isEmpty())
                ::send(scheduler, passed.constData(), size_t(passed.size()), MSG_NOSIGNAL);
            // Never cleared here, so it stays true after the held client has gone.
            if (gate.Holding())
                m_holding = true;
        }
        // A held answer stays with the scheduler, unread.
        if ((ready[1].revents & (POLLIN | POLLHUP)) && !gate.HoldingAnswers()) {
            const ssize_t got = ::recv(scheduler, chunk, sizeof chunk, 0);
            if (got <= 0)
                break;
            ::send(client, chunk, size_t(got), MSG_NOSIGNAL);
        }
    }
    ::close(client);
    ::close(scheduler);
}

// Walks through HTTP requests part by part, whatever pieces they arrive in, and returns the bytes
// that may go on. A case that lacks bytes breaks with `moved` still false, which ends the loop and
// leaves them in m_pending for the next call. One call may also finish a request and begin the
// next.
QByteArray RequestGate::Pass(const QByteArray &received)
{
    m_pending += received;
    QByteArray passed;
    for (bool moved = true; moved && !m_pending.isEmpty();) {
        moved = false;
        switch (m_part) {
        case Part::Head: {
            const qsizetype end = m_pending.indexOf("\r\n\r\n");
            if (end < 0)
                break;
            const QByteArray head = m_pending.left(end + 4);
            m_chunked = head.toLower().contains("transfer-encoding: chunked");
            // A head with neither a length nor chunks has no body, so 0 must not be left over from
            // the request before. The 15 used below is the length of "content-length:".
            m_left = 0;
            for (const QByteArray &line : head.split('\n'))
                if (line.toLower().startsWith("content-length:"))
                    m_left = line.mid(15).trimmed().toLongLong();
            // The head goes on at once: the scheduler answers "100 Continue"
            // to it, and the body decides whether the request is held.
            passed += Take(head.size());
            // Without a body there is no operation to read, and the next bytes are taken as
            // another head.
            m_part = m_chunked || m_left > 0 ? Part::Operation : Part::Head;
            moved = true;
            break;
        }
        case Part::Operation: {
            // The operation is the second pair of the body's bytes, which in
            // a chunked body follow the first chunk's size line.
            qsizetype body = 0;
            if (m_chunked) {
                const qsizetype line = m_pending.indexOf("\r\n");
                if (line < 0)
                    break;
                body = line + 2;
            }
            // For a first line "1a" the line break is at 2 and the body starts at 4, so 8 bytes
            // must be there. Nothing is taken yet: the bytes are looked at here and passed on by
            // the next part.
            if (m_pending.size() < body + 4)
                break;
            // The high byte comes first: a body that starts 02 00 00 05 gives operation 5.
            const int operation = (uchar(m_pending[body + 2]) << 8) | uchar(m_pending[body + 3]);
            m_operation = operation;
            if (m_held == Held::Document && (operation == kPrintJob || operation == kSendDocument)) {
                // The scheduler has the head by now but gets none of the body, so it waits for the
                // rest. Whatever arrives later on this connection is dropped in the Held case.
                m_part = Part::Held;
                m_pending.clear();
                break;
            }
            m_part = m_chunked ? Part::ChunkSize : Part::Body;
            moved = true;
            break;
        }
        case Part::Body:
            moved = PassCounted(passed, Part::Head);
            // PassCounted goes back to Head when the last byte has been passed; until then the
            // request is not complete and its answer is not yet to be held.
            if (m_part == Part::Head)
                Passed();
            break;
        case Part::ChunkSize: {
            const qsizetype line = m_pending.indexOf("\r\n");
            if (line < 0)
                break;
            bool read = false;
            // The size is hexadecimal and may carry an extension after a semicolon: "1a;x" gives
            // 26, so 28 bytes follow with the line break. A line that does not read as a number is
            // treated like the last chunk.
            const qint64 size = m_pending.left(line).split(';').front().trimmed().toLongLong(&read, 16);
            passed += Take(line + 2);
            // A chunk's data ends with its own line break; the last chunk
            // (size 0) is followed by the trailer's empty line.
            m_left = read && size > 0 ? size + 2 : 0;
            m_part = m_left > 0 ? Part::ChunkData : Part::Trailer;
            moved = true;
            break;
        }
        case Part::ChunkData:
            moved = PassCounted(passed, Part::ChunkSize);
            break;
        case Part::Trailer: {
            const qsizetype line = m_pending.indexOf("\r\n");
            if (line < 0)
                break;
            passed += Take(line + 2);
            // Trailer fields pass line by line; a line break at position 0 is the empty line that
            // ends the request.
            if (line == 0) {
                m_part = Part::Head;
                Passed();
            }
            moved = true;
            break;
        }
        case Part::Held:
            m_pending.clear();
            break;
        }
    }
    return passed;
}

// Called when a whole request has been let through. Once an operation of the held kind has passed,
// m_holdingAnswers stays true, so the later answers on this connection are held too. Answers read
// before that, such as "100 Continue", have gone to the client.
void RequestGate::Passed()
{
    m_holdingAnswers = m_holdingAnswers || (m_held == Held::CreateJobAnswer && m_operation == kCreateJob)
                       || (m_held == Held::SendDocumentAnswer && m_operation == kSendDocument);
}

// Passes on what is there of the m_left bytes still due and moves to `next` at zero. With 28 due
// and 10 pending, 10 pass and 18 remain; if 30 come next, 18 pass and 12 are left for the next
// part. The result tells the loop in Pass whether anything moved.
bool RequestGate::PassCounted(QByteArray &passed, Part next)
{
    const qsizetype size = qsizetype(std::min<qint64>(m_left, m_pending.size()));
    passed += Take(size);
    m_left -= size;
    if (m_left == 0)
        m_part = next;
    return size > 0;
}

QByteArray RequestGate::Take(qsizetype size)
{
    const QByteArray taken = m_pending.left(size);
    m_pending.remove(0, size);
    return taken;
}

QString SilentServer::Address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void PrivateCups::Prepare()
{
    // Static, so the folder lasts until the program exits and a second call finds the same one.
    // Its place is chosen before TMPDIR is changed below.
    static QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("velvorn-cups-XXXXXX")));
    g_folder = folder.path();
    // A value that starts with a slash makes CUPS clients use that local socket, and the tools
    // started later inherit it. The new HOME keeps the user's own CUPS settings out.
    qputenv("CUPS_SERVER", QFile::encodeName(g_folder + QStringLiteral("/cups.sock")));
    qputenv("HOME", QFile::encodeName(g_folder));
    // The program's own spool files go here too, where no other process's do.
    QDir(g_folder).mkpath(QStringLiteral("client-tmp"));
    qputenv("TMPDIR", QFile::encodeName(g_folder + QStringLiteral("/client-tmp")));
    // Qt's own run-time files stay out of the temporary folder.
    QDir(g_folder).mkpath(QStringLiteral("runtime"));
    // A run-time directory has to belong to its user alone, and Qt checks for that.
    QFile::setPermissions(g_folder + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(g_folder + QStringLiteral("/runtime")));
    // Either variable would name a default printer ahead of the one that SetDefault sets.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

QString PrivateCups::Folder()
{
    return g_folder;
}

PrivateCups::~PrivateCups()
{
    Stop();
}

bool PrivateCups::WriteConfiguration()
{
    for (const char *sub : {"spool", "tmp", "cache", "state", "ppd", "out"})
        QDir(Folder()).mkpath(QString::fromLatin1(sub));
    // In Qt's permission bits 0x7777 grants reading, writing and execution to everyone. A
    // scheduler started as root runs its filters and backends under another account, which must be
    // able to write here.
    QFile::setPermissions(Path(QStringLiteral("out")), QFile::Permissions(0x7777));
    // QTemporaryDir makes the folder for its owner alone; other accounts need to pass through it
    // to reach what lies inside.
    QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);

    // Chosen anew at each start, so TcpAddress may differ after a restart.
    m_tcpPort = FreeTcpPort();
    // Over TCP, the "password" policy asks for one before a job is made,
    // "password-to-look-up" already when the printer is looked up.
    const QByteArray scheduler = QStringLiteral(
        "Listen %1/cups.sock\n"
        "Listen 127.0.0.1:%2\n"
        "LogLevel info\n"
        "PreserveJobFiles Yes\n"
        "Browsing No\n"
        "WebInterface No\n"
        "DefaultAuthType Basic\n"
        "DefaultPolicy open\n"
        "<Policy open>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"
        "<Policy password>\n"
        "  <Limit Create-Job Print-Job Send-Document>\n    AuthType Basic\n    Require valid-user\n"
        "    Order deny,allow\n  </Limit>\n"
        "  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"
        "<Policy password-to-look-up>\n"
        "  <Limit Get-Printer-Attributes Create-Job Print-Job Send-Document>\n    AuthType Basic\n"
        "    Require valid-user\n    Order deny,allow\n  </Limit>\n"
        "  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"
        "<Location />\n  Order deny,allow\n</Location>\n").arg(Folder()).arg(m_tcpPort).toUtf8();
    const QByteArray files = QStringLiteral(
        "ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\nStateDir %1/state\n"
        "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\nErrorLog %1/error_log\nAccessLog %1/access_log\n"
        "PageLog %1/page_log\nPrintcap %1/printcap\nFileDevice Yes\nSystemGroup root\n").arg(Folder()).toUtf8();
    // The queues hand the PDF on unchanged, so the file is the page itself.
    const QByteArray passThrough = "#!/bin/sh\nif [ -n \"$6\" ]; then exec cat \"$6\"; else exec cat; fi\n";
    // The script alone also gets the execute bits, because CUPS runs it as a filter.
    const auto readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    return WriteFile(Path(QStringLiteral("cupsd.conf")), scheduler, readable)
           && WriteFile(Path(QStringLiteral("cups-files.conf")), files, readable)
           && WriteFile(Path(QStringLiteral("passthrough")), passThrough,
                        readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

bool PrivateCups::Start()
{
    // The folder's name is empty when Prepare was not called or could not create it.
    if (Folder().isEmpty() || !WriteConfiguration())
        return false;
    m_scheduler.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // In the foreground (-f) the scheduler remains the very process started here, so its process
    // ID serves for pausing and its state tells when it has ended.
    m_scheduler.start(QStringLiteral("/usr/sbin/cupsd"),
                      {QStringLiteral("-f"), QStringLiteral("-c"), Path(QStringLiteral("cupsd.conf")),
                       QStringLiteral("-s"), Path(QStringLiteral("cups-files.conf"))});
    if (!m_scheduler.waitForStarted(5000))
        return false;
    // Until the scheduler takes connections on its socket, or ends; what it
    // is then asked waits for its answer.
    const QByteArray socket = QFile::encodeName(Path(QStringLiteral("cups.sock")));
    const auto accepts = [&socket] {
        const int connection = ConnectToSocket(socket);
        if (connection >= 0)
            ::close(connection);
        return connection >= 0;
    };
    // A scheduler that ends early stops the wait at once; the second test tells that case from one
    // that takes connections.
    if (!QTest::qWaitFor([&] { return m_scheduler.state() == QProcess::NotRunning || accepts(); }, 15000)
        || m_scheduler.state() == QProcess::NotRunning)
        return false;
    // lpstat succeeds either way; only its words tell a running scheduler.
    QByteArray status;
    return RunTool(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &status)
           && status.trimmed() == "scheduler is running";
}

void PrivateCups::Pause()
{
    // Without a process the ID is 0, and kill would then signal the test's own process group.
    // While stopped, the scheduler's socket can still take connections, but they get no answer.
    if (IsRunning())
        ::kill(pid_t(m_scheduler.processId()), SIGSTOP);
}

void PrivateCups::Resume()
{
    if (IsRunning())
        ::kill(pid_t(m_scheduler.processId()), SIGCONT);
}

// Does nothing when the scheduler is not running, so it can be called before the destructor calls
// it again.
void PrivateCups::Stop()
{
    if (m_scheduler.state() == QProcess::NotRunning)
        return;
    // A paused scheduler would not see the request to end.
    Resume();
    m_scheduler.terminate();
    if (!m_scheduler.waitForFinished(10000)) {
        m_scheduler.kill();
        m_scheduler.waitForFinished(5000);
    }
}

bool PrivateCups::IsRunning() const
{
    // A scheduler stopped by Pause still counts as running, which is why Resume can rely on this.
    return m_scheduler.state() == QProcess::Running;
}

bool PrivateCups::AddQueue(const QString &name, const QString &pageSize)
{
    QFile model(QStringLiteral(VELVORN_TEST_PPD));
    if (!model.open(QIODevice::ReadOnly))
        return false;
    QByteArray ppd = model.readAll();
    // A custom size ("Custom.148x210mm") is chosen as a user chooses it, over
    // the PPD's own default.
    const bool custom = pageSize.startsWith(QLatin1String("Custom."));
    // "A4" becomes the PPD's default size and needs no option. "Custom.148x210mm" leaves Letter as
    // the default and is passed to lpadmin below as PageSize.
    ppd.replace("@PAGESIZE@", custom ? QByteArray("Letter") : pageSize.toLatin1());
    ppd.replace("@PASSTHROUGH@", QFile::encodeName(Path(QStringLiteral("passthrough"))));
    const QString ppdPath = Path(name + QStringLiteral(".ppd"));
    if (!WriteFile(ppdPath, ppd, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther))
        return false;
    // After -p, -E enables the queue and lets it accept jobs; placed before it, the same letter
    // would ask for encryption.
    QStringList arguments{QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                          QStringLiteral("file://") + OutputFile(name), QStringLiteral("-P"), ppdPath};
    if (custom)
        arguments << QStringLiteral("-o") << QStringLiteral("PageSize=") + pageSize;
    return Admin(QStringLiteral("lpadmin"), arguments);
}

bool PrivateCups::RemoveQueue(const QString &name)
{
    return Admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
}

bool PrivateCups::SetDefault(const QString &name)
{
    return Admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name});
}

// The tool reaches the private scheduler through the CUPS_SERVER that Prepare put in the
// environment.
bool PrivateCups::Admin(const QString &command, const QStringList &arguments)
{
    return RunTool(command, arguments);
}

QString PrivateCups::TcpAddress() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_tcpPort);
}

QString PrivateCups::SentDocument(int job) const
{
    // The number is padded to five digits: job 7 is spool/d00007-001. PreserveJobFiles in the
    // configuration keeps the file after the job is done.
    return Path(QStringLiteral("spool/d%1-001").arg(job, 5, 10, QLatin1Char('0')));
}

QString PrivateCups::OutputFile(const QString &queue) const
{
    return Path(QStringLiteral("out/") + queue + QStringLiteral(".pdf"));
}

std::vector<PrivateCups::Job> PrivateCups::Jobs() const
{
    cups_job_t *jobs = nullptr;
    // Asks for the jobs of all queues, all users and all states. On failure the count is not
    // positive, so the loop is skipped and the list comes back empty.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    std::vector<Job> found;
    for (int i = 0; i < count; ++i) {
        // The texts are copied into QStrings because cupsFreeJobs releases the originals. States
        // up to "stopped" are those of unfinished jobs; cancelled, aborted and completed come
        // after it.
        found.push_back({jobs[i].id, QString::fromUtf8(jobs[i].dest), QString::fromUtf8(jobs[i].title),
                         jobs[i].state == IPP_JSTATE_COMPLETED, jobs[i].state <= IPP_JSTATE_STOPPED});
    }
    cupsFreeJobs(count, jobs);
    return found;
}

// Waits up to 20 seconds for at least `count` completed jobs among all that the scheduler lists,
// earlier ones included. Cancelled and aborted jobs do not count.
bool PrivateCups::WaitForCompletedJobs(int count) const
{
    return QTest::qWaitFor(
        [&] {
            const std::vector<Job> jobs = Jobs();
            return std::count_if(jobs.begin(), jobs.end(), [](const Job &job) { return job.completed; }) >= count;
        },
        20000);
}
