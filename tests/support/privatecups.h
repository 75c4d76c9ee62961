// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <thread>
#include <vector>

// A print scheduler of the tests' own: its own configuration folder and
// socket, PDF queues that write each job to a file, and never the user's
// printers. Clients reach it through CUPS_SERVER, which Prepare() sets
// before anything in the process asks the print service.
class PrivateCups {
public:
    struct Job {
        int id;
        QString printer;
        QString title;
        bool completed;
        bool active; // pending, held, processing or stopped: not yet ended
    };

    // Chooses the folder and points CUPS_SERVER (and HOME, so no personal
    // default printer applies) at it; call before QApplication exists.
    static void Prepare();

    PrivateCups() = default;
    PrivateCups(const PrivateCups &) = delete;
    PrivateCups &operator=(const PrivateCups &) = delete;
    ~PrivateCups();

    bool Start();
    void Stop();
    bool IsRunning() const;
    // Stops and continues the scheduler's process: a service that takes
    // connections and never answers them.
    void Pause();
    void Resume();
    // A PDF queue whose default paper is `pageSize`: one of the PPD's
    // (Letter, Legal, Tabloid, Executive, A4, A5, A6) or a custom size
    // ("Custom.148x210mm").
    bool AddQueue(const QString &name, const QString &pageSize);
    bool RemoveQueue(const QString &name);
    bool SetDefault(const QString &name);
    bool Admin(const QString &command, const QStringList &arguments);
    QString OutputFile(const QString &queue) const;
    // The scheduler over TCP, where the "password" policy (set on a queue
    // with -o printer-op-policy=password) asks for a password.
    QString TcpAddress() const;
    // The document a client sent for a job, as the scheduler keeps it.
    QString SentDocument(int job) const;
    std::vector<Job> Jobs() const;
    // Waits until `count` jobs have completed; false after a time-out.
    bool WaitForCompletedJobs(int count) const;

    static QString Folder();

private:
    QString Path(const QString &name) const { return Folder() + QLatin1Char('/') + name; }
    bool WriteConfiguration();

    QProcess m_scheduler;
    int m_tcpPort = 0;
};

// The scheduler stopped for as long as this lives, and continued however
// the test ends, so that a failed check leaves no silent service behind.
class PausedScheduler {
public:
    explicit PausedScheduler(PrivateCups &cups) : m_cups(cups) { m_cups.Pause(); }
    PausedScheduler(const PausedScheduler &) = delete;
    PausedScheduler &operator=(const PausedScheduler &) = delete;
    ~PausedScheduler() { m_cups.Resume(); }

private:
    PrivateCups &m_cups;
};

// A driverless (IPP Everywhere) printer simulated by ippeveprinter, on a
// D-Bus bus of its own (its DNS-SD code needs one even when it advertises
// nothing), and a queue of the private scheduler made for it as a user's
// system makes one. Both servers end with the object.
class DriverlessPrinter {
public:
    DriverlessPrinter() = default;
    DriverlessPrinter(const DriverlessPrinter &) = delete;
    DriverlessPrinter &operator=(const DriverlessPrinter &) = delete;
    ~DriverlessPrinter();

    // `attributes` are ippeveprinter's "ATTR ..." lines; the queue is `name`.
    bool Start(PrivateCups &cups, const QString &name, const QByteArray &attributes);

private:
    QProcess m_bus;
    QProcess m_printer;
};

// A print server that answers late and then goes silent: a relay on TCP to
// the private scheduler that holds back the scheduler's first answer on the
// first connection for `delayMsecs` and then relays that connection; later
// connections are never answered. It ends with the object.
class SlowThenSilentServer {
public:
    SlowThenSilentServer(const QString &schedulerSocket, int delayMsecs);
    SlowThenSilentServer(const SlowThenSilentServer &) = delete;
    SlowThenSilentServer &operator=(const SlowThenSilentServer &) = delete;
    ~SlowThenSilentServer();
    QString Address() const; // 127.0.0.1:PORT

private:
    void Relay();

    QByteArray m_schedulerSocket;
    int m_delayMsecs;
    int m_port = 0;
    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_relay;
};

// What a relay to the scheduler holds back: a request that carries a
// document (of which only the head goes on, so the scheduler, which has made
// the job, waits for its document for ever), or the scheduler's answer to a
// Create-Job or a Send-Document request that went on whole.
enum class Held { Document, CreateJobAnswer, SendDocumentAnswer };

// Reads a client's HTTP requests as they come and tells what of them goes
// on and when the answers stop, whatever way the client's writes are cut up.
class RequestGate {
public:
    explicit RequestGate(Held held = Held::Document) : m_held(held) {}
    // What of `received` goes on to the scheduler.
    QByteArray Pass(const QByteArray &received);
    // A document is held back, or the answers from now on are.
    bool Holding() const { return m_part == Part::Held || m_holdingAnswers; }
    bool HoldingAnswers() const { return m_holdingAnswers; }

private:
    static constexpr int kPrintJob = 0x0002;
    static constexpr int kCreateJob = 0x0005;
    static constexpr int kSendDocument = 0x0006;
    // A request has gone on whole: its answer is held if it is the one.
    void Passed();
    enum class Part { Head, Operation, Body, ChunkSize, ChunkData, Trailer, Held };

    QByteArray Take(qsizetype size);
    // Passes what is left of a counted part, then goes on to `next`.
    bool PassCounted(QByteArray &passed, Part next);

    Held m_held;
    int m_operation = 0; // of the request under way
    bool m_holdingAnswers = false;
    QByteArray m_pending; // received, neither passed nor dropped yet
    Part m_part = Part::Head;
    bool m_chunked = false;
    qint64 m_left = 0; // of the body, or of the chunk with its line break
};

// A print server on a loopback port that relays every connection to the
// private scheduler through a RequestGate: a document, or an answer, is held
// back, and other connections, such as one that cancels the job, go
// through. It ends with the object.
class DocumentHoldingServer {
public:
    explicit DocumentHoldingServer(const QString &schedulerSocket, Held held = Held::Document);
    DocumentHoldingServer(const DocumentHoldingServer &) = delete;
    DocumentHoldingServer &operator=(const DocumentHoldingServer &) = delete;
    ~DocumentHoldingServer();
    QString Address() const; // 127.0.0.1:PORT
    // A client has begun to send a document, and it is held; or the answer
    // the server holds is due.
    bool HoldsDocument() const { return m_holding; }

private:
    void Accept();
    void Relay(int client);

    QByteArray m_schedulerSocket;
    Held m_held;
    int m_port = 0;
    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_holding{false};
    std::thread m_acceptor;
    std::vector<std::thread> m_relays; // of the acceptor's thread only
};

// A free TCP port on the loopback address, for a server about to start.
int FreeTcpPort();

// A print server that takes connections and never answers: a listening
// socket that nothing reads. It ends with the object.
class SilentServer {
public:
    SilentServer();
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;
    ~SilentServer();
    QString Address() const; // 127.0.0.1:PORT

private:
    int m_port = 0;
    int m_socket = -1;
};
