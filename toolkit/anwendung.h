#pragma once
// Sets up the toolkit for a run of the program: the application object, the
// look, the window icon, key preview and the event loop.
#include <memory>

class QApplication;

namespace tk {

class EventLoop;

class Anwendung {
public:
    // Without a loop, the real driver is used.
    Anwendung(int& argc, char** argv, EventLoop* loop = nullptr);
    ~Anwendung();

    EventLoop& loop() const;

private:
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<EventLoop> echt_;
    EventLoop* loop_ = nullptr;
};

}  // namespace tk
