// The yardstick of the start-up benchmark: a bare Qt window with a menu bar
// of a few menus and a table of a small model, about what Tarnwell's first
// window holds. With TARNWELL_QUIT_AFTER_PAINT=1 it reports its last paint
// and quits, as tarnwell does.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {
// The same probe as tarnwell's main().
class QuitAfterPaint : public QObject {
public:
    QuitAfterPaint()
    {
        m_painted.setSingleShot(true);
        m_painted.setInterval(0);
        m_quiet.setSingleShot(true);
        m_quiet.setInterval(150);
        connect(&m_painted, &QTimer::timeout, this, [this] {
            m_last = std::chrono::steady_clock::now();
            m_quiet.start();
        });
        connect(&m_quiet, &QTimer::timeout, this, [this] {
            const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(m_last.time_since_epoch());
            std::printf("painted %lld\n", static_cast<long long>(since.count()));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted.start();
        return QObject::eventFilter(watched, event);
    }

private:
    QTimer m_painted, m_quiet;
    std::chrono::steady_clock::time_point m_last;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QuitAfterPaint quitAfterPaint;
    if (qEnvironmentVariableIntValue("TARNWELL_QUIT_AFTER_PAINT") == 1)
        application.installEventFilter(&quitAfterPaint);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Members"));
    const char* const menus[][4] = {{"File", "Print", "Restore...", "Units..."},
                                    {"Edit", "Undo", "Copy", "Paste"},
                                    {"Tables", "Adults", "Youths", nullptr},
                                    {"Help", "Show Help", "About...", nullptr}};
    for (const auto& m : menus) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(m[0]));
        for (int i = 1; i < 4 && m[i]; ++i)
            menu->addAction(QString::fromLatin1(m[i]));
    }
    auto* model = new QStandardItemModel(3, 9, &window);
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            model->setItem(row, column, new QStandardItem(QStringLiteral("Cell %1.%2").arg(row).arg(column)));
    auto* table = new QTableView;
    table->setModel(model);
    window.setCentralWidget(table);
    window.resize(600, 320);
    window.move(20, 70);
    window.show();
    return QApplication::exec();
}
