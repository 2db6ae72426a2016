// The yardstick of the start-up benchmark: a bare Qt window with a menu bar
// of a few menus and a table of a small model, about what Tarnwell's first
// window holds. With TARNWELL_QUIT_AFTER_PAINT=1 it reports its last paint
// and quits, as tarnwell does.
#include "app/quitafterpaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QTableView>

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
