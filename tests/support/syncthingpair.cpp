/*
 * Runs two Syncthing instances, A and B, on the loopback, sharing one folder, and drives them
 * through their REST API for tests. `start` reserves four ports and has each node generate its
 * keys and report its device id. It writes each node's own configuration, starts B and then A,
 * waits for each to answer a ping, and finally waits for the pair to connect. `call` sends one
 * authenticated request and blocks on a local event loop; `getJson`, `connected`, `waitConnected`,
 * `pause`, `resume`, `scan` and `waitInSync` build on it. Every failure goes through `fail`, which
 * stores `m_error` with the tail of each node's log and returns false. `stop`, which the
 * destructor also runs, ends both processes.
 */
#include "syncthingpair.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>
#include <QXmlStreamReader>

namespace testing {

namespace {

// How many of the last lines of each node's log `fail` appends to the error.
constexpr int logTailLines = 25;

// Looked up on each call; empty when there is no `syncthing` on the PATH, which `start` checks
// first.
QString program()
{
    return QStandardPaths::findExecutable(QStringLiteral("syncthing"));
}

// Distinct loopback ports that were free a moment ago (all held open together
// so that none is handed out twice).
QList<quint16> freePorts(int count)
{
    std::vector<std::unique_ptr<QTcpServer>> servers;
    QList<quint16> ports;
    for (int i = 0; i < count; ++i) {
        auto server = std::make_unique<QTcpServer>();
        // A single refused listen yields an empty list, which `start` reports through its size
        // check.
        if (!server->listen(QHostAddress::LocalHost, 0))
            return {};
        ports << server->serverPort();
        servers.push_back(std::move(server));
    }
    return ports;
}

QByteArray randomKey()
{
    // `sizeof letters` counts the closing NUL (62 characters plus 1), hence the minus one:
    // `bounded(62)` picks an index from 0 to 61.
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray key;
    // A 32-character key, sent as `X-API-Key` and written into the node's configuration.
    for (int i = 0; i < 32; ++i)
        key += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return key;
}

// The configuration version the installed Syncthing writes, read from the
// file `generate` made.
int configVersion(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QXmlStreamReader xml(&file);
    // Any file whose first element is not `configuration` gives 0, which `start` treats as
    // unreadable.
    if (!xml.readNextStartElement() || xml.name() != u"configuration")
        return 0;
    return xml.attributes().value(QStringLiteral("version")).toInt();
}

// Runs `syncthing <arguments>` to its end; its output, or nothing when it
// fails (`failure` then says why).
std::optional<QByteArray> runToEnd(const QStringList& arguments, const QProcessEnvironment& env,
                                   QString& failure)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program(), arguments);
    // Thirty seconds to finish; on a timeout the process is killed and briefly awaited, so it is
    // not left running.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(5000);
        failure =
            QStringLiteral("syncthing %1 did not finish: %2").arg(arguments.join(u' '), p.errorString());
        return std::nullopt;
    }
    const QByteArray out = p.readAll();
    // A crash and a non-zero exit code both count as failures, and the merged output goes into the
    // message.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        failure = QStringLiteral("syncthing %1 failed (exit code %2):\n%3")
                      .arg(arguments.join(u' '))
                      .arg(p.exitCode())
                      .arg(QString::fromUtf8(out));
        return std::nullopt;
    }
    return out;
}

} // namespace

SyncthingPair::SyncthingPair(const QString& base)
    : m_base(QDir(base).absolutePath())
{
    m_nodes[A].name = QStringLiteral("a");
    m_nodes[B].name = QStringLiteral("b");
    // Each node gets its own home under the base folder, which holds its generated keys, its
    // configuration and its log.
    for (Node& node : m_nodes)
        node.home = m_base + QStringLiteral("/home-") + node.name;
    // Only the loopback is spoken to, whatever proxy the environment names.
    m_net.setProxy(QNetworkProxy::NoProxy);
}

SyncthingPair::~SyncthingPair()
{
    stop();
}

QString SyncthingPair::folder(Side side) const
{
    return m_base + QStringLiteral("/folder-") + m_nodes[side].name;
}

QList<qint64> SyncthingPair::pids() const
{
    QList<qint64> out;
    for (const Node& node : m_nodes)
        if (node.pid > 0)
            out << node.pid;
    return out;
}

QProcessEnvironment SyncthingPair::environment(const Node& node) const
{
    // Every XDG folder is placed under the node's home so that the two instances share no user
    // state, with each other or with the desktop's own Syncthing.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), node.home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), node.home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), node.home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), node.home + QStringLiteral("/.local/state"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), node.home + QStringLiteral("/.cache"));
    // Stops Syncthing from making its default folder, upgrading itself or restarting itself.
    env.insert(QStringLiteral("STNODEFAULTFOLDER"), QStringLiteral("1"));
    env.insert(QStringLiteral("STNOUPGRADE"), QStringLiteral("1"));
    env.insert(QStringLiteral("STNORESTART"), QStringLiteral("1"));
    // Even with --no-restart, Syncthing 1.19 runs as a monitor process with
    // the real one as its child, which a kill of the monitor would leave
    // behind. This says it is the child already: one process, the one started.
    env.insert(QStringLiteral("STMONITORED"), QStringLiteral("1"));
    // The hashing code named spares the benchmark that picks one, a second
    // of each start.
    env.insert(QStringLiteral("STHASHING"), QStringLiteral("minio"));
    // Syncthing dials through a proxy named here, even to the loopback.
    for (const char* name :
         {"all_proxy", "ALL_PROXY", "http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY"})
        env.remove(QString::fromLatin1(name));
    return env;
}

bool SyncthingPair::fail(const QString& reason)
{
    // Replaces any earlier error and returns false, so that callers can write `return fail(...)`.
    m_error = reason;
    for (const Node& node : m_nodes)
        if (node.process)
            m_error += QStringLiteral("\n--- end of Syncthing %1's log ---\n").arg(node.name.toUpper()) +
                       logTail(node);
    // Also in full here: a test's failure message is cut short.
    qWarning().noquote() << m_error;
    return false;
}

QString SyncthingPair::logTail(const Node& node) const
{
    QFile file(node.home + QStringLiteral("/syncthing.log"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(no log)\n");
    // A trailing newline leaves an empty last piece, which counts as one of the 25.
    QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.size() > logTailLines)
        lines = lines.mid(lines.size() - logTailLines);
    return QString::fromUtf8(lines.join('\n'));
}

bool SyncthingPair::prepare(Node& node)
{
    QString failure;
    QDir().mkpath(node.home);
    const QProcessEnvironment env = environment(node);
    // `generate` writes the keys and a first configuration; `writeConfig` later replaces that
    // configuration.
    if (!runToEnd({QStringLiteral("generate"), QStringLiteral("--home=") + node.home,
                   QStringLiteral("--no-default-folder")},
                  env, failure))
        return fail(failure);
    const auto id = runToEnd(
        {QStringLiteral("serve"), QStringLiteral("--home=") + node.home, QStringLiteral("--device-id")}, env,
        failure);
    if (!id)
        return fail(failure);
    // Trimmed of the trailing newline; a full device id is 63 characters long, dashes included.
    node.deviceId = QString::fromLatin1(id->trimmed());
    if (node.deviceId.size() != 63)
        return fail(
            QStringLiteral("Syncthing %1 gave no device id: %2").arg(node.name, QString::fromUtf8(*id)));
    node.apiKey = randomKey();
    return true;
}

bool SyncthingPair::writeConfig(Side side, int version)
{
    const Node& self = m_nodes[side];
    // The shared folder lists both devices, so each node shares it with the other.
    const QString folderDevices = QStringLiteral(R"(
        <device id="%1" introducedBy=""><encryptionPassword></encryptionPassword></device>
        <device id="%2" introducedBy=""><encryptionPassword></encryptionPassword></device>)")
                                      .arg(m_nodes[A].deviceId, m_nodes[B].deviceId);
    // Only A dials: Syncthing dials from its own listening port, so two
    // devices on one host dialing each other at once make a single TCP
    // connection (a simultaneous open) on which both sides play the TLS
    // client, and it hangs until the Hello times out. B knows A as
    // "dynamic", which without discovery means never dialed.
    QString devices;
    // Each configuration lists both devices, itself included. Only A's entry for B carries B's
    // sync address, and every other entry reads `dynamic`.
    for (Side to : {A, B})
        devices +=
            QStringLiteral(R"(
    <device id="%1" name="%2" compression="metadata" introducer="false" skipIntroductionRemovals="false" introducedBy="">
        <address>%3</address>
        <paused>false</paused>
        <autoAcceptFolders>false</autoAcceptFolders>
    </device>)")
                .arg(m_nodes[to].deviceId, m_nodes[to].name,
                     side == A && to == B ? QStringLiteral("tcp://127.0.0.1:%1").arg(m_nodes[B].syncPort)
                                          : QStringLiteral("dynamic"));

    // The folder: never scanned or watched on its own (a rescan once a day),
    // conflict copies kept, no versioning, nothing ignored, and a failed pull
    // tried again after two seconds instead of a minute.
    const QString config =
        QStringLiteral(R"(<configuration version="%1">
    <folder id="%2" label="%2" path="%3" type="sendreceive" rescanIntervalS="86400" fsWatcherEnabled="false" fsWatcherDelayS="10" ignorePerms="false" autoNormalize="true">
        <filesystemType>basic</filesystemType>%4
        <minDiskFree unit="%">0</minDiskFree>
        <versioning>
            <cleanupIntervalS>3600</cleanupIntervalS>
            <fsPath></fsPath>
            <fsType>basic</fsType>
        </versioning>
        <copiers>0</copiers>
        <pullerMaxPendingKiB>0</pullerMaxPendingKiB>
        <hashers>0</hashers>
        <order>alphabetic</order>
        <ignoreDelete>false</ignoreDelete>
        <scanProgressIntervalS>0</scanProgressIntervalS>
        <pullerPauseS>2</pullerPauseS>
        <maxConflicts>10</maxConflicts>
        <disableSparseFiles>false</disableSparseFiles>
        <disableTempIndexes>false</disableTempIndexes>
        <paused>false</paused>
        <weakHashThresholdPct>25</weakHashThresholdPct>
        <markerName>.stfolder</markerName>
        <copyOwnershipFromParent>false</copyOwnershipFromParent>
        <modTimeWindowS>0</modTimeWindowS>
        <maxConcurrentWrites>2</maxConcurrentWrites>
        <disableFsync>false</disableFsync>
        <blockPullOrder>standard</blockPullOrder>
        <copyRangeMethod>standard</copyRangeMethod>
        <caseSensitiveFS>false</caseSensitiveFS>
        <junctionsAsDirs>false</junctionsAsDirs>
    </folder>%5
    <gui enabled="true" tls="false" debugging="false">
        <address>127.0.0.1:%6</address>
        <apikey>%7</apikey>
        <theme>default</theme>
    </gui>
    <options>
        <listenAddress>tcp://127.0.0.1:%8</listenAddress>
        <globalAnnounceEnabled>false</globalAnnounceEnabled>
        <localAnnounceEnabled>false</localAnnounceEnabled>
        <reconnectionIntervalS>1</reconnectionIntervalS>
        <relaysEnabled>false</relaysEnabled>
        <startBrowser>false</startBrowser>
        <natEnabled>false</natEnabled>
        <urAccepted>-1</urAccepted>
        <restartOnWakeup>false</restartOnWakeup>
        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
        <minHomeDiskFree unit="%">0</minHomeDiskFree>
        <setLowPriority>false</setLowPriority>
        <crashReportingEnabled>false</crashReportingEnabled>
        <announceLANAddresses>false</announceLANAddresses>
    </options>
</configuration>
)")
            .arg(version)
            .arg(QString::fromLatin1(folderId), folder(side).toHtmlEscaped(), folderDevices, devices)
            .arg(self.guiPort)
            .arg(QString::fromLatin1(self.apiKey))
            .arg(self.syncPort);
    // The configuration file is truncated and rewritten whole; a failed open, write or flush is
    // reported with the file's name.
    QFile file(self.home + QStringLiteral("/config.xml"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(config.toUtf8()) < 0 ||
        !file.flush())
        return fail(QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString()));
    return true;
}

bool SyncthingPair::startNode(Node& node)
{
    // A new process object replaces any earlier one for this node.
    node.process = std::make_unique<QProcess>();
    node.process->setProcessEnvironment(environment(node));
    node.process->setProcessChannelMode(QProcess::MergedChannels);
    // The merged output goes to `syncthing.log`, which `logTail` reads.
    node.process->setStandardOutputFile(node.home + QStringLiteral("/syncthing.log"));
    node.process->start(program(), {QStringLiteral("serve"), QStringLiteral("--home=") + node.home,
                                    QStringLiteral("--no-browser"), QStringLiteral("--no-restart"),
                                    QStringLiteral("--no-upgrade"), QStringLiteral("--logflags=3")});
    if (!node.process->waitForStarted(10000))
        return fail(
            QStringLiteral("Syncthing %1 did not start: %2").arg(node.name, node.process->errorString()));
    // Kept for `pids`, which lists only nodes with a positive pid.
    node.pid = node.process->processId();
    return true;
}

bool SyncthingPair::start(int timeoutMs)
{
    // One deadline covers the whole start, the final wait for a connection included.
    const QDeadlineTimer deadline(timeoutMs);
    m_error.clear();
    if (program().isEmpty())
        return fail(QStringLiteral("No syncthing program on the PATH"));
    const QList<quint16> ports = freePorts(4);
    if (ports.size() != 4)
        return fail(QStringLiteral("No free loopback ports"));
    for (int side : {A, B}) {
        Node& node = m_nodes[side];
        // The port list is indexed by twice the side: side 0 takes `ports[0]` for its GUI and
        // `ports[1]` for sync, and side 1 takes `ports[2]` and `ports[3]`.
        node.guiPort = ports[2 * side];
        node.syncPort = ports[2 * side + 1];
        if (!prepare(node))
            return false;
        // Syncthing would make the folder itself, but only once it runs; the
        // marker tells it the folder is really there.
        if (!QDir().mkpath(folder(Side(side)) + QStringLiteral("/.stfolder")))
            return fail(QStringLiteral("Cannot make %1").arg(folder(Side(side))));
    }
    // The version written by A's `generate` is used for both configurations.
    const int version = configVersion(m_nodes[A].home + QStringLiteral("/config.xml"));
    if (version <= 0)
        return fail(QStringLiteral("Cannot read the configuration version Syncthing writes"));
    // B first and answering (by then it listens) before A starts, so that
    // A's first dial finds it: a missed one is tried again five seconds later.
    for (Side side : {B, A}) {
        const Node& node = m_nodes[side];
        if (!writeConfig(side, version) || !startNode(m_nodes[side]))
            return false;
        while (true) {
            // A process that has already ended fails at once instead of waiting out the deadline.
            if (node.process->state() != QProcess::Running)
                return fail(QStringLiteral("Syncthing %1 ended on start (exit code %2)")
                                .arg(node.name)
                                .arg(node.process->exitCode()));
            // Each ping gets two seconds. A body without `pong`, or a failed call, is retried
            // every 100 ms until the deadline, and the last call's error goes into the message.
            const auto pong = call(side, "GET", QStringLiteral("/rest/system/ping"), 2000);
            if (pong && pong->contains("pong"))
                break;
            if (deadline.hasExpired())
                return fail(QStringLiteral("Syncthing %1's REST API does not answer on port %2: %3")
                                .arg(node.name)
                                .arg(node.guiPort)
                                .arg(m_error));
            QTest::qWait(100);
        }
    }
    // Whatever time remains of the start's deadline.
    return waitConnected(true, int(deadline.remainingTime()));
}

void SyncthingPair::stop()
{
    // Nodes never started, or already ended, are skipped. Each running one gets up to 15 seconds
    // after `terminate`, then a kill.
    for (Node& node : m_nodes) {
        if (!node.process || node.process->state() == QProcess::NotRunning)
            continue;
        node.process->terminate();
        if (!node.process->waitForFinished(15000)) {
            node.process->kill();
            node.process->waitForFinished(5000);
        }
    }
}

std::optional<QByteArray> SyncthingPair::call(Side side, const QByteArray& verb, const QString& pathAndQuery,
                                              int timeoutMs)
{
    const Node& node = m_nodes[side];
    QNetworkRequest request(
        QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(node.guiPort).arg(pathAndQuery)));
    request.setRawHeader("X-API-Key", node.apiKey);
    // A request that stalls this long is aborted and comes back as an error.
    request.setTransferTimeout(timeoutMs);
    std::unique_ptr<QNetworkReply> reply(m_net.sendCustomRequest(request, verb));
    QEventLoop loop;
    // Connected before `isFinished` is checked, so a reply that finishes between the two is not
    // missed.
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    const QByteArray body = reply->readAll();
    if (reply->error() != QNetworkReply::NoError) {
        // The error text carries the verb, the path, the node, the network error and the trimmed
        // body the node sent back.
        m_error = QStringLiteral("%1 %2 on Syncthing %3: %4 %5")
                      .arg(QString::fromLatin1(verb), pathAndQuery, node.name, reply->errorString(),
                           QString::fromUtf8(body.trimmed()));
        return std::nullopt;
    }
    return body;
}

std::optional<QJsonObject> SyncthingPair::getJson(Side side, const QString& pathAndQuery)
{
    const auto body = call(side, "GET", pathAndQuery);
    if (!body)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(*body, &error);
    // A body that does not parse as a JSON object, or fails to parse at all, counts as a failed
    // call.
    if (!doc.isObject()) {
        m_error = QStringLiteral("GET %1 on Syncthing %2 gave no JSON object: %3")
                      .arg(pathAndQuery, m_nodes[side].name, error.errorString());
        return std::nullopt;
    }
    return doc.object();
}

std::optional<bool> SyncthingPair::connected(Side side)
{
    const auto status = getJson(side, QStringLiteral("/rest/system/connections"));
    if (!status)
        return std::nullopt;
    const QString other = m_nodes[side == A ? B : A].deviceId;
    // Missing keys read as false, so a device that is absent from the connections counts as not
    // connected.
    return (*status)[u"connections"][other][u"connected"].toBool();
}

bool SyncthingPair::waitConnected(bool wanted, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        const auto a = connected(A);
        const auto b = connected(B);
        // Both sides must see the same wanted state in the same round; the pair is polled every
        // 100 ms.
        if (a && b && *a == wanted && *b == wanted)
            return true;
        if (deadline.hasExpired()) {
            QString state = m_error;
            // Once both sides answered, the timeout message names what each one sees; otherwise it
            // carries the last call's error.
            if (a && b)
                state = QStringLiteral("A sees B %1, B sees A %2")
                            .arg(*a ? u"connected" : u"apart", *b ? u"connected" : u"apart");
            return fail(QStringLiteral("The devices are still not %1: %2")
                            .arg(wanted ? u"connected" : u"apart", state));
        }
        QTest::qWait(100);
    }
}

bool SyncthingPair::pause(int timeoutMs)
{
    // Both are paused first; the wait then confirms that the two see each other apart.
    for (Side side : {A, B})
        if (!call(side, "POST", QStringLiteral("/rest/system/pause")))
            return fail(m_error);
    return waitConnected(false, timeoutMs);
}

bool SyncthingPair::resume(int timeoutMs)
{
    // B first: A dials B the moment it resumes, and a dial that B turns
    // away (still paused) is tried again only after many seconds.
    for (Side side : {B, A})
        if (!call(side, "POST", QStringLiteral("/rest/system/resume")))
            return fail(m_error);
    return waitConnected(true, timeoutMs);
}

bool SyncthingPair::scan()
{
    for (Side side : {A, B})
        if (!call(side, "POST", QStringLiteral("/rest/db/scan?folder=%1").arg(QString::fromLatin1(folderId)),
                  60000))
            return fail(m_error);
    return true;
}

bool SyncthingPair::waitInSync(int timeoutMs)
{
    // Each round checks that the devices are connected, scans both folders, and reads each side's
    // folder status and its completion for the other device.
    const QDeadlineTimer deadline(timeoutMs);
    const QString id = QString::fromLatin1(folderId);
    // Each side's local sequence number when both last looked settled:
    // settled twice with a scan between and nothing changed is in sync.
    std::optional<std::array<qint64, 2>> settledAt;
    QString why;
    while (true) {
        std::array<QJsonObject, 2> status, completion;
        bool settled = false;
        const auto a = connected(A);
        const auto b = connected(B);
        if (!a || !b)
            why = m_error;
        else if (!*a || !*b)
            why = QStringLiteral("the devices are not connected");
        else if (!scan())
            why = m_error;
        else {
            settled = true;
            for (Side side : {A, B}) {
                const QString other = m_nodes[side == A ? B : A].deviceId;
                const auto s = getJson(side, QStringLiteral("/rest/db/status?folder=%1").arg(id));
                const auto c =
                    getJson(side, QStringLiteral("/rest/db/completion?folder=%1&device=%2").arg(id, other));
                if (!s || !c) {
                    why = m_error;
                    settled = false;
                    break;
                }
                status[side] = *s;
                completion[side] = *c;
            }
        }
        // Left at zero when the round did not settle; the loop below then stops at once.
        std::array<qint64, 2> sequence{};
        for (Side side : {A, B}) {
            if (!settled)
                break;
            const Side other = side == A ? B : A;
            const QJsonObject& s = status[side];
            const QJsonObject& c = completion[side];
            sequence[side] = s[u"sequence"].toInteger();
            // The completion's sequence is how far this side has the other's
            // index: short of the other's own sequence, an update is on its way.
            const qint64 known = c[u"sequence"].toInteger();
            const qint64 otherSequence = status[other][u"sequence"].toInteger();
            const qint64 needItems = s[u"needTotalItems"].toInteger();
            const qint64 needBytes = s[u"needBytes"].toInteger();
            const qint64 pullErrors = s[u"pullErrors"].toInteger();
            const double done = c[u"completion"].toDouble();
            // A side is settled only when it is idle, needs no items or bytes, has no pull errors,
            // sees the other side 100% complete, and has the other's index up to its current
            // sequence.
            if (s[u"state"].toString() != u"idle" || needItems || needBytes || pullErrors || done < 100 ||
                known != otherSequence) {
                why = QStringLiteral("Syncthing %1 is %2, needs %3 items (%4 bytes), has %5 pull errors, "
                                     "sees the other side %6% complete and has its index up to %7 of %8")
                          .arg(m_nodes[side].name, s[u"state"].toString())
                          .arg(needItems)
                          .arg(needBytes)
                          .arg(pullErrors)
                          .arg(done)
                          .arg(known)
                          .arg(otherSequence);
                settled = false;
            }
        }
        if (settled) {
            // Two settled rounds in a row with equal sequences mean in sync. For example, a first
            // settled round at {5, 7} is stored; if the next round also settles at {5, 7}, the
            // folders are in sync, but {6, 7} is stored instead and needs one more round.
            if (settledAt == sequence)
                return true;
            settledAt = sequence;
        } else {
            settledAt.reset();
        }
        // Checked after the comparison, so a matching round at the deadline still succeeds.
        if (deadline.hasExpired())
            return fail(
                QStringLiteral("The folders are not in sync after %1 ms: %2").arg(timeoutMs).arg(why));
        // Only an unsettled round waits 200 ms; a settled one goes straight on to the next scan.
        if (!settled)
            QTest::qWait(200);
    }
}

} // namespace testing
