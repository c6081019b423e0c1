#include "toolkit/anwendung.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include "toolkit/echtzeit.h"
#include "toolkit/widgets.h"

namespace tk {

Anwendung::Anwendung(int& argc, char** argv, EventLoop* loop) {
    QApplication::setApplicationName("kringlospiel");
    QApplication::setOrganizationName("kringlospiel");
    app_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));  // the same look everywhere
    QApplication::setWindowIcon(QIcon(":/assets/icon.png"));
    QGuiApplication::setDesktopFileName(KRINGLO_ID);  // set by the build
    QApplication::setQuitOnLastWindowClosed(false);  // screens come and go; the start page ends the run
    app_->installEventFilter(new detail::Tastenvorschau(app_.get()));
    if (!loop) {
        echt_ = std::make_unique<EchteZeit>();
        loop = echt_.get();
    }
    loop_ = loop;
    EventLoop::installieren(loop);
}

EventLoop& Anwendung::loop() const { return *loop_; }

Anwendung::~Anwendung() {
    EventLoop::installieren(nullptr);
}

}  // namespace tk
