#pragma once

#include <QCloseEvent>
#include <QPointer>
#include <type_traits>
#include <utility>

// A window that exists at most once: the application creates it when it is
// first asked for, it is destroyed when it closes, and the next request
// creates a fresh one that runs its opening steps again.
//
//   class Help : public SingleWindow<Help, QMainWindow> { ... };
//
// A window that overrides closeEvent() calls this class's closeEvent() last.
template <class W, class Base> class SingleWindow : public Base {
public:
    // The window if it exists.
    static W* existing() { return static_cast<W*>(current().data()); }

protected:
    template <class... Args>
    requires(!(std::is_base_of_v<SingleWindow, std::remove_cvref_t<Args>> ||
               ...)) explicit SingleWindow(Args&&... args)
        : Base(std::forward<Args>(args)...)
    {
        this->setAttribute(Qt::WA_DeleteOnClose);
        // Set before the window's own steps run, so that a request made by
        // one of them finds this window instead of making a second.
        current() = static_cast<QObject*>(this);
    }
    ~SingleWindow() override { release(); }

    void closeEvent(QCloseEvent* event) override
    {
        Base::closeEvent(event);
        if (event->isAccepted())
            release();
    }

private:
    // Runs from the destructor too, when the W part is gone: only QObject
    // pointers are compared here.
    void release()
    {
        if (current().data() == static_cast<QObject*>(this))
            current() = nullptr;
    }
    static QPointer<QObject>& current()
    {
        static QPointer<QObject> window;
        return window;
    }
};
