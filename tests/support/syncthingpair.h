#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QString>
#include <array>
#include <memory>
#include <optional>

namespace testing {

// Two Syncthing instances on this computer, devices A and B, that keep two
// folders as one shared folder, as two computers of a household would. They
// talk only to each other over the loopback (A dials B; no discovery,
// relays, NAT, reports or upgrades), and nothing scans on its own: the test
// asks for scans. Everything they write stays under the base folder, which
// should be empty: their homes <base>/home-a and <base>/home-b (each also
// their HOME, with its log in syncthing.log), and the shared folders
// <base>/folder-a and <base>/folder-b. Conflict copies are kept (up to ten
// a file); no older versions are.
//
// Each step returns false when it fails and leaves a readable reason, ending
// with the tail of both logs, in lastError() (and as a warning).
class SyncthingPair {
public:
    enum Side { A, B };

    explicit SyncthingPair(const QString& base);
    ~SyncthingPair(); // stop()
    SyncthingPair(const SyncthingPair&) = delete;
    SyncthingPair& operator=(const SyncthingPair&) = delete;

    // Makes both homes and folders, writes the configurations, starts both
    // instances and returns once each answers and they are connected.
    bool start(int timeoutMs = 60000);
    // Every device paused on both sides; returns once they are apart.
    bool pause(int timeoutMs = 20000);
    // Every device resumed on both sides; returns once they are connected.
    bool resume(int timeoutMs = 30000);
    // A scan of the shared folder on both sides, done when it returns (it
    // also works while paused).
    bool scan();
    // Scans until both sides are connected, idle, need nothing, have each
    // other's whole index and a further scan changes nothing: the two folders
    // then hold the same, conflict copies included.
    bool waitInSync(int timeoutMs = 60000);
    // Ends both instances (terminated, killed if they linger) and waits for
    // them to be gone.
    void stop();

    QString folderA() const { return folder(A); }
    QString folderB() const { return folder(B); }
    QString folder(Side side) const;
    // The full device id. A conflict copy names a device by its first seven
    // characters: the device whose version replaced the copy's content (the
    // newer write wins), not the one that wrote the copy's content.
    QString deviceId(Side side) const { return m_nodes[side].deviceId; }
    // The process ids of the instances started (stay known after stop()).
    QList<qint64> pids() const;
    QString lastError() const { return m_error; }

    static constexpr const char* folderId = "tarnwell-household";

private:
    struct Node {
        QString name; // "a" or "b"
        QString home;
        QString deviceId;
        QByteArray apiKey;
        quint16 guiPort = 0;
        quint16 syncPort = 0;
        std::unique_ptr<QProcess> process;
        qint64 pid = 0;
    };

    bool prepare(Node& node);
    bool writeConfig(Side side, int configVersion);
    bool startNode(Node& node);
    std::optional<QByteArray> call(Side side, const QByteArray& verb, const QString& pathAndQuery,
                                   int timeoutMs = 30000);
    std::optional<QJsonObject> getJson(Side side, const QString& pathAndQuery);
    std::optional<bool> connected(Side side);
    bool waitConnected(bool wanted, int timeoutMs);
    bool fail(const QString& reason);
    QString logTail(const Node& node) const;
    QProcessEnvironment environment(const Node& node) const;

    QString m_base;
    std::array<Node, 2> m_nodes;
    QNetworkAccessManager m_net;
    QString m_error;
};

} // namespace testing
