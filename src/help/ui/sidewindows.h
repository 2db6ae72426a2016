#pragma once

#include "gui/singlewindow.h"

#include <QWidget>

// The Internet References window: three pages on ideal weight and body-mass
// index, opened in the user's web browser.
class Reference : public SingleWindow<Reference, QWidget> {
    Q_OBJECT
public:
    Reference();
};

// The About window: product, version, credits, the author's address and
// the maker's web site.
class AboutBox : public SingleWindow<AboutBox, QWidget> {
    Q_OBJECT
public:
    AboutBox();
};

// The Self Test window: the running version and the update check.
class selfTest : public SingleWindow<selfTest, QWidget> {
    Q_OBJECT
public:
    selfTest();
    // "Check for Updates": runs the update check in its own window.
    void PushButton1_Action();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
